#pragma once
// What says a sentence aloud: the platform's speech engine behind a narrow seam.

#include <string>

namespace speech {

class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;
    // Starts saying `text` in language `lang` (BCP 47) and tells the reader that listens to
    // it (ReadAloud::SentenceSpoken) once the whole text is said. False when no voice of
    // the engine speaks `lang`: nothing is said then.
    virtual bool Say(const std::string& lang, const std::u16string& text) = 0;
    // Silences what is being said; no SentenceSpoken follows for it.
    virtual void Stop() = 0;
};

}  // namespace speech
