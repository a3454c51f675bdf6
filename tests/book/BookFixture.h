#pragma once
// Loading books written by the test into a fresh folder, with Encode and the message box
// put back afterwards.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "book/CBookDoc.h"
#include "platform/MessageBox.h"
#include "platform/Services.h"
#include "settings/ReaderSettings.h"
#include "support/TempDir.h"

namespace book_test {

// UTF-16LE bytes of `units`, after the byte-order mark FF FE when `mark`.
inline std::string Utf16Le(std::u16string_view units, bool mark = true) {
    std::string bytes = mark ? "\xFF\xFE" : "";
    for (char16_t u : units) {
        bytes.push_back(static_cast<char>(u & 0xFF));
        bytes.push_back(static_cast<char>(u >> 8));
    }
    return bytes;
}

// Remembers every message instead of showing it.
class RecordingMessageBox : public platform::MessageBox {
public:
    platform::MessageAnswer Show(std::string_view text, platform::MessageIcon icon,
                                 platform::MessageButtons buttons) override {
        texts.emplace_back(text);
        icons.push_back(icon);
        this->buttons.push_back(buttons);
        return platform::MessageAnswer::Ok;
    }
    std::vector<std::string> texts;
    std::vector<platform::MessageIcon> icons;
    std::vector<platform::MessageButtons> buttons;
};

class BookFixture : public ::testing::Test {
protected:
    void SetUp() override {
        savedSettings_ = settings::ReaderSettings::Instance();
        savedBox_ = platform::CurrentServices().messageBox;
        platform::CurrentServices().messageBox = &messages;
        // What these tests pin of a markup book's text (its lines, links, tags, pictures)
        // reads without the style codes, which the converter's own tests pin.
        doc.styleCodes = false;
    }
    void TearDown() override {
        platform::CurrentServices().messageBox = savedBox_;
        settings::ReaderSettings::Instance() = savedSettings_;
    }

    // The Encode in force, which each load takes and leaves as the one the book settled
    // on, as the reading session keeps it.
    std::uint32_t& Encode() { return encode_; }

    // Writes `bytes` as `name` and loads it with Encode set to `encode` first.
    bool Load(const std::string& bytes, std::uint32_t encode = 1,
              const std::string& name = "book.txt") {
        Encode() = encode;
        return LoadPath(dir.Write(name, bytes));
    }
    bool LoadPath(const std::string& path) { return Settle(doc.LoadDocument(path, encode_)); }
    bool LoadChapter(std::uint32_t index) { return Settle(doc.LoadChapter(index, encode_)); }

    std::u16string Text() const {
        if (!doc.BookText) return {};
        return std::u16string(doc.BookText.get(), doc.textLength);
    }

    testing_support::TempDir dir;
    book::CBookDoc doc;
    RecordingMessageBox messages;

private:
    bool Settle(std::optional<std::uint32_t> settled) {
        if (settled) encode_ = *settled;
        return settled.has_value();
    }

    std::uint32_t encode_ = 1;
    settings::ReaderSettings savedSettings_;
    platform::MessageBox* savedBox_ = nullptr;
};

}  // namespace book_test
