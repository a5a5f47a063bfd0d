/*
 * Sends Qt's debug and info messages to stderr, and the others either to a list or into a failure
 * of the running test. The handler and ExpectedWarnings share that list under one mutex, as Qt
 * calls the handler on whichever thread logs.
 */
#include "tests/support/Warnings.h"

#include <gtest/gtest.h>

#include <mutex>
#include <optional>

namespace Testing {
namespace {

std::mutex mutex;
// Without a value, warnings fail the test; an empty list still means collecting.
std::optional<QStringList> collected;

void handleMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg) {
        fprintf(stderr, "%s\n", qPrintable(message));
        return;
    }
    // The offscreen platform says this of every window feature that it lacks.
    if (message.startsWith(u"This plugin does not support"))
        return;

    const std::scoped_lock lock(mutex);
    if (collected)
        collected->append(message);
    else
        ADD_FAILURE() << "Unexpected warning: " << message.toStdString();
}

} // namespace

void failOnWarnings()
{
    qInstallMessageHandler(handleMessage);
}

ExpectedWarnings::ExpectedWarnings()
{
    const std::scoped_lock lock(mutex);
    // One list serves the process, so a second object alive at the same time would empty it.
    collected.emplace();
}

ExpectedWarnings::~ExpectedWarnings()
{
    const std::scoped_lock lock(mutex);
    collected.reset();
}

QStringList ExpectedWarnings::messages() const
{
    const std::scoped_lock lock(mutex);
    return *collected;
}

} // namespace Testing
