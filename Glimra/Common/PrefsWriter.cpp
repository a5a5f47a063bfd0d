#include "Glimra/Common/PrefsWriter.h"

#include <QLockFile>
#include <QSettings>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Fennimor::Error;
using Fennimor::Result;

namespace Glimra {
namespace {

constexpr auto retryDelay = 5s;
/// How long quitting waits for the last write.
constexpr auto lastWriteLimit = 2s;

class PrefsErrorCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "PrefsError"; }

    std::string message(int code) const override
    {
        switch (PrefsError(code)) {
        case PrefsError::locked:
            return "locked";
        case PrefsError::notWritten:
            return "notWritten";
        case PrefsError::unanswered:
            return "unanswered";
        }
        return "unknown";
    }
};

/// Puts the changes into the file, beside whatever other programs wrote there since it was last read.
Result<> store(const QString& path, const QVariantMap& changes)
{
    // `QSettings` would wait for another program's lock for as long as that program keeps it fresh.
    QLockFile lock(path + u".lock"_s);
    if (!lock.tryLock(0) && lock.error() == QLockFile::LockFailedError)
        return Error(PrefsError::locked, lock.fileName());
    lock.unlock();

    // A new one each time, since one that has failed goes on saying so.
    QSettings file(path, QSettings::IniFormat);
    for (auto change = changes.begin(); change != changes.end(); ++change)
        file.setValue(change.key(), change.value());
    file.sync();
    // A damaged file is a format error, and is written over all the same.
    if (file.status() == QSettings::AccessError)
        return Error(PrefsError::notWritten, path);
    return {};
}

/// The queues of writes that never came back from the file system. Their threads cannot be stopped, and end with the
/// process; kept here, they are not taken for leaks.
std::vector<SerialQueue*>& abandonedQueues()
{
    static auto* const queues = new std::vector<SerialQueue*>;
    return *queues;
}

} // namespace

std::error_code make_error_code(PrefsError error) // NOLINT(readability-identifier-naming)
{
    static const PrefsErrorCategory category;
    return {int(error), category};
}

PrefsWriter::PrefsWriter(QString path, Report report)
    : path_(std::move(path))
    , report_(std::move(report))
{}

PrefsWriter::~PrefsWriter()
{
    retry_.cancel();
    if (unwritten_.isEmpty())
        return;
    // The answers of running writes no longer come, so this one brings its own.
    const auto outcome = std::make_shared<std::optional<Result<>>>();
    queue_->start([path = path_, changes = unwritten_, outcome] { *outcome = store(path, changes); });
    if (!queue_->waitForDone(int(std::chrono::milliseconds(lastWriteLimit).count()))) {
        report_(Error(PrefsError::unanswered, path_));
        abandonedQueues().push_back(queue_.release());
    } else if (!**outcome) {
        report_((**outcome).error());
    }
}

void PrefsWriter::write(const QString& key, const QVariant& value)
{
    unwritten_.insert(key, value);
    if (!isWriting_ && !retry_.isPending())
        startWriting();
}

void PrefsWriter::startWriting()
{
    isWriting_ = true;
    runInBackground(
        this, [path = path_, changes = unwritten_](const Cancellation&) { return store(path, changes); },
        [this, written = unwritten_](const Result<>& result) { didWrite(written, result); }, *queue_)
        .detach();
}

void PrefsWriter::didWrite(const QVariantMap& written, const Result<>& result)
{
    isWriting_ = false;
    if (!result) {
        if (!std::exchange(isFailing_, true))
            report_(result.error());
        retry_.start(retryDelay, [this] { startWriting(); });
        return;
    }
    isFailing_ = false;
    for (auto change = written.begin(); change != written.end(); ++change) {
        if (unwritten_.value(change.key()) == change.value())
            unwritten_.remove(change.key());
    }
    if (!unwritten_.isEmpty())
        startWriting();
}

} // namespace Glimra
