#pragma once

#include "Fennimor/Result.h"
#include "Glimra/Common/Jobs.h"
#include "Platform/Clock.h"

#include <QObject>
#include <QVariantMap>

namespace Glimra {

/// Why settings are not on the disk yet.
enum class PrefsError {
    locked = 1, ///< Another program holds the settings file's lock.
    notWritten, ///< The file or its folder refused the write.
    unanswered, ///< The program ended while the file system had not yet answered a write.
};

std::error_code make_error_code(PrefsError error); // NOLINT(readability-identifier-naming)

/// Writes the settings file, one write at a time on a queue of its own, so that a file that is locked, slow or
/// refuses the write never holds whoever changed a setting. Whatever it could not write it keeps, and tries again.
class PrefsWriter : public QObject {
public:
    using Report = std::function<void(const Fennimor::Error&)>;

    /// `report` hears of the first failure after each success, so that a file that stays locked costs one line.
    PrefsWriter(QString path, Report report);
    /// Gives what is still unwritten a last write, and waits for it a short while only.
    ~PrefsWriter() override;
    Q_DISABLE_COPY_MOVE(PrefsWriter)

    /// Returns at once. Changes made while a write runs go into the next one together.
    void write(const QString& key, const QVariant& value);

private:
    void startWriting();
    void didWrite(const QVariantMap& written, const Fennimor::Result<>& result);

    QString path_;
    Report report_;
    QVariantMap unwritten_; ///< Every change that is not known to be on the disk, with its newest value.
    bool isWriting_ = false;
    bool isFailing_ = false;
    Platform::Delay retry_;
    std::unique_ptr<SerialQueue> queue_ = std::make_unique<SerialQueue>();
};

} // namespace Glimra

template <>
struct std::is_error_code_enum<Glimra::PrefsError> : std::true_type {};
