/*
 * Holds the labels as compile-time views of string literals, with no functions and no state that
 * changes. A view costs nothing to pass around and stays valid for the whole run. Unlike
 * resources::Text, these views carry no translation context, so code that wants a translation has
 * to supply the context itself.
 */
#pragma once
// Texts of the settings sheet's pages (dialogs 144 General, 148 Advanced, 145 Zip File,
// 143 File Association) and of the folder browser (dialog 113), which carry no string
// number. Each is the label of the control named beside it.

#include <string_view>

namespace resources {

// Page captions.
inline constexpr std::string_view kTextGeneralPage = "General";
inline constexpr std::string_view kTextAdvancedPage = "Advanced";
inline constexpr std::string_view kTextZipFilePage = "Zip File";
inline constexpr std::string_view kTextAssociationPage = "File Association";

// General.
inline constexpr std::string_view kTextEncode = "Encode:";              // 1000
inline constexpr std::string_view kTextFontSize = "Font Size:";         // 1001
inline constexpr std::string_view kTextFontType = "Font Type:";         // 1002
// One label serves two controls, here and for kTextCharSpace below, so a label cannot be found by
// assuming one control per text.
inline constexpr std::string_view kTextLineSpace = "Line Space:";       // 1014, 1015
inline constexpr std::string_view kTextCharSpace = "Char Space:";       // 1013, 1017
inline constexpr std::string_view kTextFontColor = "Font Color:";       // 1020
inline constexpr std::string_view kTextBackground = "Background:";      // 1021
// A single caption for the group of three controls, 1045 to 1047.
inline constexpr std::string_view kTextOrientation = "Orientation";     // 1045, 1046, 1047

// Advanced.
inline constexpr std::string_view kTextNoLineFeed = "No Line Feed";                   // 1005
inline constexpr std::string_view kTextUseHtml = "Use HTML File";                     // 1007
inline constexpr std::string_view kTextShowTitle = "Show Title";                      // 1009
// The message kStrNeedQrmFile quotes the words "Using QRM File" to the user, so a new wording here
// has to be carried over there.
inline constexpr std::string_view kTextUseQrm = "Using QRM File (Store Data)";        // 1006
inline constexpr std::string_view kTextActionKey = "Use Action key back to last link.";  // 1011
inline constexpr std::string_view kTextFullScreen = "Full Screen";                    // 1008
// The angle brackets belong to the text. It has to be shown as plain text, because a control that
// reads markup could take them for a tag and drop them.
inline constexpr std::string_view kTextUseFontColor = "Use <Font Color>";             // 1012
// 1013 also stands beside kTextCharSpace on the General page. Control numbers repeat between
// pages, so page and number together identify a control.
inline constexpr std::string_view kTextSmartLineFeed = "Smart Line Feed";             // 1013
inline constexpr std::string_view kTextRubyText = "Show Ruby Readings";
inline constexpr std::string_view kTextLineBreakRules = "Line-breaking rules";
// The unit is part of the label: a value of 15 beside it reads as 1.5 seconds.
inline constexpr std::string_view kTextAutoScroll = "Automatic Scroll(0.1 Sec):";     // 1016, 1018
inline constexpr std::string_view kTextHyperLinkColor = "Hyper Link Color:";          // 1010
inline constexpr std::string_view kTextNameTagColor = "Name Tag Color:";              // 1022
inline constexpr std::string_view kTextHilightColor = "Hilight Color:";               // 1023

// Zip File.
inline constexpr std::string_view kTextZipFileEncode = "Zip File Encode:";            // 1030
inline constexpr std::string_view kTextAutoDelete = "Auto Delete After Reading";      // 1031
inline constexpr std::string_view kTextDeleteQrm = "Delete QRM File";                 // 1032
inline constexpr std::string_view kTextUnzipFolder = "Unzip Folder";                  // 1034
inline constexpr std::string_view kTextBrowse = "...";                                // 1033

// File Association.
inline constexpr std::string_view kTextPalmFiles = "Palm prc,pdb";                    // 1024
inline constexpr std::string_view kTextTxtFiles = "txt";                              // 1026
inline constexpr std::string_view kTextHtmlFiles = "htm,html";                        // 1027
inline constexpr std::string_view kTextEpubFiles = "epub";

// Folder browser.
inline constexpr std::string_view kTextOk = "OK";                                     // 1
inline constexpr std::string_view kTextCancel = "Cancel";                             // 2

// The dictionary program Look up starts (Advanced page).
inline constexpr std::string_view kTextDictionary = "Dictionary:";
inline constexpr std::string_view kTextBrowseProgram = "Browse...";
inline constexpr std::string_view kTextChooseDictionary = "Dictionary Program";

}  // namespace resources
