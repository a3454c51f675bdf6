#pragma once
// Reading aloud: one sentence at a time from a place, shown as it is said, on through the
// chapters, with pause (the engine stopped, the place kept), stop and a step to the next
// or previous sentence.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "speech/KanaReader.h"
#include "speech/SpeechEngine.h"
#include "speech/SpokenSentence.h"

namespace speech {

// The book being read, as reading aloud needs it.
class ReadAloudHost {
public:
    virtual ~ReadAloudHost() = default;
    // The chapter's text now, and the language the book declares (may be empty).
    virtual std::u16string_view TextToRead() = 0;
    virtual std::string LanguageToRead() = 0;
    // Goes on to the next chapter (its text is then TextToRead); false at the book's end.
    virtual bool NextChapterToRead() = 0;
    // [start, end) of the chapter's text is the sentence being said (or kept while paused):
    // it is to be shown, the page turned to it when it begins off the page.
    virtual void ShowSentence(std::uint32_t start, std::uint32_t end) = 0;
    // Reading stopped: no sentence is shown.
    virtual void SentenceCleared() = 0;
    // The engine has no voice for `lang`: reading stopped there.
    virtual void NoVoiceFor(const std::string& lang) = 0;
};

class ReadAloud {
public:
    enum class State { kStopped, kSpeaking, kPaused };

    // All borrowed; `kana` may be null.
    ReadAloud(SpeechEngine& engine, ReadAloudHost& host, KanaReader* kana = nullptr);

    // Stopped: starts at `from` of the chapter's text, or at the sentence kept by the last
    // stop when `from` is that sentence's page (`pageEnd` past it). Speaking: pauses.
    // Paused: says the kept sentence again from its start.
    void PlayPause(std::uint32_t from, std::uint32_t pageEnd);
    void Stop();
    // The sentence after or before the one said (or kept), said at once unless paused.
    void Next();
    void Previous();
    // The engine said the whole sentence: the next one follows.
    void SentenceSpoken();
    // The chapter's text was replaced from elsewhere (a chapter or book change, a reload):
    // reading stops and keeps no place in the old text.
    void TextReplaced();

    State state() const { return state_; }
    // The sentence being said, or kept while paused or after a stop.
    const std::optional<SpokenSentence>& sentence() const { return sentence_; }

private:
    // Says the first sentence from `from`, crossing into the chapters after as needed;
    // stops at the book's end.
    void SayFrom(std::uint32_t from);
    void Say(SpokenSentence sentence);
    std::optional<SpokenSentence> SentenceFrom(std::uint32_t from, std::string_view previousLang);

    SpeechEngine& engine_;
    ReadAloudHost& host_;
    KanaReader* kana_;
    State state_ = State::kStopped;
    std::optional<SpokenSentence> sentence_;
};

}  // namespace speech
