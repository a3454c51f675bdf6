// The main window's read aloud: the book said sentence after sentence from the page on
// screen, the sentence shown inverted as a selection is, the page and the chapter following
// it. Pause is a stop with the place kept: a paused engine may keep the speech server
// silent for the programs after it.

#include <QAction>
#include <QLocale>

#include "app/CReaderWnd.h"
#include "app/PageView.h"
#include "platform/qt/QtSpeechEngine.h"
#include "platform/Services.h"
#include "resources/CommandIds.h"
#include "resources/SpeechTexts.h"
#include "speech/BookLanguage.h"
#include "speech/MecabKana.h"
#include "ui/UiText.h"
#include "view/InvertRange.h"
#include "view/TokenBounds.h"

namespace app {
namespace {

using platform::qt::QtSpeechEngine;
using resources::kCmdReadAloud;

void Tell(const QString& text) {
    platform::ShowMessageText(text.toStdString(), platform::MessageIcon::Warning,
                              platform::MessageButtons::Ok);
}

}  // namespace

bool CReaderWnd::ReadyToReadAloud() {
    if (reading_) return true;
    QString why;
    speechEngine_ = QtSpeechEngine::Create(why);
    if (!speechEngine_) {
        QString text = ui::UiText(resources::kTextNoSpeechEngine);
        if (!why.isEmpty()) text += "\n\n" + why;
        Tell(text);
        return false;
    }
    connect(speechEngine_.get(), &QtSpeechEngine::spoken, this,
            [this] { if (reading_) reading_->SentenceSpoken(); }, Qt::QueuedConnection);
    connect(speechEngine_.get(), &QtSpeechEngine::failed, this, [this](const QString& message) {
        if (reading_) reading_->Stop();
        Tell(ui::UiText(resources::kTextSpeechFailed).arg(message));
    }, Qt::QueuedConnection);
    kana_ = speech::MecabKana::Open();
    speech::ReadAloudHost& host = *this;
    reading_ = std::make_unique<speech::ReadAloud>(*speechEngine_, host, kana_.get());
    return true;
}

bool CReaderWnd::ReadingAloud() const {
    return reading_ && reading_->state() != speech::ReadAloud::State::kStopped;
}

void CReaderWnd::OnReadAloud() {
    if (!session_.IsOpen() || !ReadyToReadAloud()) return UpdateReadAloudCommands();
    const std::int32_t page = Layout().currentPage();
    reading_->PlayPause(Layout().pages().PageStart(page), Layout().pages().PageEnd(page));
    UpdateReadAloudCommands();
}

void CReaderWnd::OnStopReading() {
    if (reading_) reading_->Stop();
    UpdateReadAloudCommands();
}

void CReaderWnd::OnNextSentence() {
    if (reading_) reading_->Next();
    UpdateReadAloudCommands();
}

void CReaderWnd::OnPrevSentence() {
    if (reading_) reading_->Previous();
    UpdateReadAloudCommands();
}

void CReaderWnd::UpdateReadAloudCommands() {
    const bool speaking = reading_ && reading_->state() == speech::ReadAloud::State::kSpeaking;
    for (QAction* action : ActionsFor(kCmdReadAloud)) action->setChecked(speaking);
}

void CReaderWnd::PaintSpokenSentence(platform::Canvas& canvas) {
    if (!ReadingAloud() || !reading_->sentence()) return;
    const speech::SpokenSentence& sentence = *reading_->sentence();
    const std::span<const char16_t> text = Text();
    if (sentence.end > text.size() || sentence.end <= sentence.start) return;
    // Inversion covers whole tokens, as a find hit's does.
    const std::uint32_t last =
        view::TokenEndCovering(Layout(), text, session_.CurrentPageStart(), sentence.end - 1);
    view::InvertRange(canvas, Layout(), text, sentence.start, last);
}

std::u16string_view CReaderWnd::TextToRead() {
    const std::span<const char16_t> text = Text();
    return {text.data(), text.size()};
}

std::string CReaderWnd::LanguageToRead() { return speech::BookLanguage(session_.document()); }

bool CReaderWnd::NextChapterToRead() {
    turningChapterToRead_ = true;
    const bool turned = session_.NextChapter();
    turningChapterToRead_ = false;
    if (turned) ShowPage();
    return turned;
}

// The page turns when the sentence begins off it; one that runs on to the next page is
// shown where it begins.
void CReaderWnd::ShowSentence(std::uint32_t start, std::uint32_t) {
    const std::int32_t page = Layout().currentPage();
    if (start < Layout().pages().PageStart(page) || start >= Layout().pages().PageEnd(page)) {
        session_.GoToOffset(start);
        ShowPage();
        return;
    }
    pageView_->Repaint();
}

void CReaderWnd::SentenceCleared() {
    pageView_->Repaint();
    UpdateReadAloudCommands();
}

void CReaderWnd::NoVoiceFor(const std::string& lang) {
    const QLocale locale(QString::fromStdString(lang));
    const QString name = locale.language() == QLocale::C ? QString::fromStdString(lang)
                                                         : locale.nativeLanguageName();
    Tell(ui::UiText(resources::kTextNoVoice).arg(name));
}

}  // namespace app
