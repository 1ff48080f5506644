#include "files/WholeFile.h"

#include "language/OwnTexts.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

std::optional<QString> refusedTarget(const QString &path, std::string_view language)
{
    const QFileInfo target(path);
    // A link is followed: exists() and isFile() say what it leads to, isSymLink() that it is there.
    if (target.isFile() || (!target.exists() && !target.isSymLink()))
        return std::nullopt;
    const std::string_view reason = halvex::ownText(halvex::OwnText::NotARegularFile, language);
    return QString::fromUtf8(reason.data(), qsizetype(reason.size()));
}

WholeFile::WholeFile(const QString &path, std::string_view language)
    : m_file(path)
    , m_failure(refusedTarget(path, language))
{
}

void WholeFile::fail(const QString &reason)
{
    if (!m_failure)
        m_failure = reason;
    m_file.cancelWriting();
}

void WholeFile::write(const QByteArray &bytes)
{
    if (m_failure)
        return;
    if (!m_file.isOpen()) {
        // Unbuffered, so that each write is checked as it reaches the file.
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            fail(m_file.errorString());
            return;
        }
    }
    // A short write tells nothing: the next one says why.
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = m_file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            fail(m_file.error() != QFileDevice::NoError ? m_file.errorString()
                                                        : QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        done += written;
    }
}

std::optional<QString> WholeFile::commit()
{
    if (!m_failure && !m_file.isOpen())
        write({}); // nothing written: the file is still made, empty
#ifdef Q_OS_UNIX
    // A file system may tell of a full disk only when the data goes to it.
    if (!m_failure && ::fsync(m_file.handle()) != 0 && errno != EINVAL && errno != ENOTSUP)
        fail(QString::fromLocal8Bit(std::strerror(errno)));
#endif
    if (!m_file.commit() && !m_failure)
        m_failure = m_file.errorString();
    return m_failure;
}
