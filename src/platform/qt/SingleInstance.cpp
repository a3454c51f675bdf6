#include "platform/qt/SingleInstance.h"

#include <unistd.h>

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace platform::qt {
namespace {

constexpr char kQuitRequest[] = "quit\n";
constexpr char kQuitAck[] = "bye\n";

}  // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::ServerName() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    return folder + QStringLiteral("/Quirel-") + QString::number(getuid());
}

bool SingleInstance::AskRunningCopyToQuit(int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(ServerName());
    if (!socket.waitForConnected(timeoutMs)) return false;
    socket.write(kQuitRequest);
    socket.waitForBytesWritten(timeoutMs);
    // The running copy closes its server before it answers, so once the answer (or the
    // hang-up) is here the socket's name is free for this copy.
    if (socket.bytesAvailable() == 0) socket.waitForReadyRead(timeoutMs);
    return true;
}

bool SingleInstance::Listen() {
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::OnConnection);
    if (server_->listen(ServerName())) return true;
    // A socket file left behind by a copy that crashed: nobody answers on it.
    QLocalServer::removeServer(ServerName());
    return server_->listen(ServerName());
}

void SingleInstance::OnConnection() {
    QLocalSocket* client = server_->nextPendingConnection();
    if (!client) return;
    connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    connect(client, &QLocalSocket::readyRead, this, [this, client] {
        if (!client->readAll().contains("quit")) return;
        server_->close();
        client->write(kQuitAck);
        client->flush();
        client->disconnectFromServer();
        emit quitRequested();
    });
}

}  // namespace platform::qt
