#pragma once
// A read-only device over part of a file: `size` bytes from `offset`, which read as a whole
// device of their own, so that a decoder can neither see nor run past the rest of the file.

#include <QFile>
#include <QIODevice>
#include <QString>

namespace platform::qt {

class FileWindow : public QIODevice {
public:
    FileWindow(const QString& path, qint64 offset, qint64 size);

    // Opens the file for reading; any mode but ReadOnly is refused.
    bool open(OpenMode mode) override;
    void close() override;
    bool isSequential() const override { return false; }
    qint64 size() const override { return size_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QFile file_;
    qint64 offset_;
    qint64 size_;
};

}  // namespace platform::qt
