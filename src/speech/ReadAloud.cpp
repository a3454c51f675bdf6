#include "speech/ReadAloud.h"

#include "speech/SpeechPlanner.h"

namespace speech {

ReadAloud::ReadAloud(SpeechEngine& engine, ReadAloudHost& host, KanaReader* kana)
    : engine_(engine), host_(host), kana_(kana) {}

std::optional<SpokenSentence> ReadAloud::SentenceFrom(std::uint32_t from,
                                                      std::string_view previousLang) {
    const SpeechPlanner planner(host_.TextToRead(), host_.LanguageToRead(), kana_);
    return planner.SentenceFrom(from, previousLang);
}

void ReadAloud::SayFrom(std::uint32_t from) {
    const std::string previous = sentence_ ? sentence_->lang : std::string{};
    std::optional<SpokenSentence> next = SentenceFrom(from, previous);
    while (!next && host_.NextChapterToRead()) next = SentenceFrom(0, previous);
    if (!next) return Stop();
    Say(std::move(*next));
}

void ReadAloud::Say(SpokenSentence sentence) {
    sentence_ = std::move(sentence);
    host_.ShowSentence(sentence_->start, sentence_->end);
    if (state_ == State::kPaused) return;
    if (!engine_.Say(sentence_->lang, sentence_->say)) {
        const std::string lang = sentence_->lang;
        Stop();
        host_.NoVoiceFor(lang);
        return;
    }
    state_ = State::kSpeaking;
}

void ReadAloud::PlayPause(std::uint32_t from, std::uint32_t pageEnd) {
    switch (state_) {
    case State::kSpeaking:
        engine_.Stop();
        state_ = State::kPaused;
        return;
    case State::kPaused:
        state_ = State::kSpeaking;
        return Say(std::move(*sentence_));
    case State::kStopped:
        state_ = State::kSpeaking;
        if (sentence_ && sentence_->start >= from && sentence_->start < pageEnd) from = sentence_->start;
        return SayFrom(from);
    }
}

void ReadAloud::Stop() {
    if (state_ == State::kStopped) return;
    if (state_ == State::kSpeaking) engine_.Stop();
    state_ = State::kStopped;
    host_.SentenceCleared();
}

void ReadAloud::Next() {
    if (state_ == State::kStopped || !sentence_) return;
    if (state_ == State::kSpeaking) engine_.Stop();
    SayFrom(sentence_->end);
}

void ReadAloud::Previous() {
    if (state_ == State::kStopped || !sentence_) return;
    if (state_ == State::kSpeaking) engine_.Stop();
    const SpeechPlanner planner(host_.TextToRead(), host_.LanguageToRead(), kana_);
    SayFrom(planner.PreviousStart(sentence_->start).value_or(sentence_->start));
}

void ReadAloud::SentenceSpoken() {
    if (state_ != State::kSpeaking || !sentence_) return;
    SayFrom(sentence_->end);
}

void ReadAloud::TextReplaced() {
    Stop();
    sentence_.reset();
}

}  // namespace speech
