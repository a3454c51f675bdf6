#pragma once
// Hand-over between copies of the reader: one per-user local socket. A new copy asks the
// running one to quit; the running one gives up the socket at once, acknowledges, and
// leaves its event loop so that its shutdown saves its reading state.

#include <QObject>
#include <QString>

class QLocalServer;

namespace platform::qt {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QObject* parent = nullptr);
    ~SingleInstance() override;

    // The socket's path: the user's runtime folder (or the temporary folder) + "/Quirel-"
    // + the user id.
    static QString ServerName();
    // Sends the quit request to a running copy and waits, at most `timeoutMs`, for its
    // acknowledgement, not for its shutdown. True when a copy answered.
    static bool AskRunningCopyToQuit(int timeoutMs = 2000);

    // Starts answering quit requests; false when the socket cannot be had.
    bool Listen();

signals:
    void quitRequested();

private:
    void OnConnection();
    QLocalServer* server_ = nullptr;
};

}  // namespace platform::qt
