#pragma once

#include <QFile>

/// The most memory that this process has held, from when it is made. It counts what was touched, as the system does.
class PeakMemory {
public:
    PeakMemory()
    {
        // Brings the peak down to what is held now.
        QFile clear(u"/proc/self/clear_refs"_qs);
        start_ = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1 ? field("VmHWM") : -1;
    }

    /// Since it was made, or -1 when the system does not tell.
    qint64 growth() const { return start_ < 0 ? -1 : field("VmHWM") - start_; }

private:
    /// In bytes.
    static qint64 field(QByteArrayView name)
    {
        QFile status(u"/proc/self/status"_qs);
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith(name) && line.size() > name.size() && line[name.size()] == ':')
                return line.mid(name.size() + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
        }
        return -1;
    }

    qint64 start_ = -1;
};
