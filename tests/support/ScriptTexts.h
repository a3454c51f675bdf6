#pragma once
// The real texts of tests/data/scripts (see its README): a paragraph or two in each of the
// alphabets a page must set, as UTF-16.

#include <string>
#include <vector>

namespace testing_support {

struct ScriptText {
    std::string name;  // the file's name without ".txt": fr, de, en, el, ru, ar, he
    std::u16string text;
};

// Every text of tests/data/scripts, line ends as CR LF, as a text book loads them.
std::vector<ScriptText> ScriptTexts();

}  // namespace testing_support
