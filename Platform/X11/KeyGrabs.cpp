#include "Platform/X11/KeyGrabs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopedValueRollback>

#include <cstring>

using namespace Qt::StringLiterals;

namespace Platform::X11 {
namespace {

using Keeper::Chord;
using Keeper::Report;
using Keeper::Request;

constexpr uint16_t altMask = XCB_MOD_MASK_1;
constexpr uint16_t superMask = XCB_MOD_MASK_4;

/// The keeper answers a grab at once; a keeper that does not is as good as none.
constexpr int longestGrabAnswerMs = 1000;
/// A keeper that ends by itself is started again, unless it keeps doing so.
constexpr int keeperRestarts = 3;

uint16_t maskOf(Qt::KeyboardModifiers modifiers)
{
    return (modifiers.testFlag(Qt::ShiftModifier) ? XCB_MOD_MASK_SHIFT : 0)
           | (modifiers.testFlag(Qt::ControlModifier) ? XCB_MOD_MASK_CONTROL : 0)
           | (modifiers.testFlag(Qt::AltModifier) ? altMask : 0)
           | (modifiers.testFlag(Qt::MetaModifier) ? superMask : 0);
}

QString keeperProgram()
{
    // Beside the program in a build, where it is installed otherwise.
    const QString programs = QCoreApplication::applicationDirPath();
    for (const QString& folder : {programs, programs + u'/' + QStringLiteral(GLIMRA_KEEPER_FOLDER)}) {
        const QFileInfo program(folder + u'/' + QLatin1StringView(Keeper::programName));
        if (program.isExecutable())
            return program.filePath();
    }
    return {};
}

bool isSame(const Chord& one, const Chord& other)
{
    return one.keycode == other.keycode && one.mask == other.mask;
}

} // namespace

KeyGrabs::KeyGrabs()
    : filter_([this](const xcb_generic_event_t& event) { return filter(event); })
{
    keeper_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(&keeper_, &QProcess::readyReadStandardOutput, this, [this] {
        // Waiting for a grab's answer emits this too, and reads for itself.
        if (!isAwaitingGrab_)
            readReports();
    });
    connect(&keeper_, &QProcess::finished, this, [this] {
        const bool wereHeld = !held_.empty();
        held_.clear();
        if (std::exchange(holding_, std::nullopt))
            emit handedOver();
        if (wereHeld && restarts_++ < keeperRestarts)
            emit layoutChanged();
    });
}

KeyGrabs::~KeyGrabs()
{
    if (keeper_.state() == QProcess::NotRunning)
        return;
    keeper_.disconnect(this);
    // It lets go of every grab as its input ends.
    keeper_.closeWriteChannel();
    constexpr int patienceMs = 500;
    if (!keeper_.waitForFinished(patienceMs))
        keeper_.kill();
}

void KeyGrabs::hold(const std::vector<Wanted>& wanted)
{
    std::vector<std::pair<Chord, Shortcut>> chords;
    for (const auto& [shortcut, holds] : wanted) {
        for (const Chord& chord : chordsOf(shortcut, holds))
            chords.emplace_back(chord, shortcut);
    }
    if (chords.empty() && keeper_.state() == QProcess::NotRunning) {
        held_.clear();
        return;
    }
    if (!startKeeper()) {
        held_.clear();
        return;
    }

    // A shortcut that is taken on one of its keys is left out whole, so the keeper is asked again without it.
    const std::vector<uint8_t> results = askToGrab(chords);
    std::vector<Shortcut> refused;
    for (size_t index = 0; index < chords.size(); ++index) {
        if (results[index] == 0)
            refused.push_back(chords[index].second);
    }
    if (!refused.empty()) {
        std::erase_if(chords,
                      [&](const auto& entry) { return std::ranges::find(refused, entry.second) != refused.end(); });
        askToGrab(chords);
    }
    held_ = std::move(chords);
}

std::vector<uint8_t> KeyGrabs::askToGrab(const std::vector<std::pair<Chord, Shortcut>>& chords)
{
    std::vector<Chord> asked;
    for (const auto& [chord, shortcut] : chords)
        asked.push_back(chord);
    send({.kind = Request::Kind::grab, .count = static_cast<uint32_t>(asked.size())}, asked);
    std::vector<uint8_t> results(asked.size(), 0);
    readReports(&results);
    return results;
}

bool KeyGrabs::holds(const Shortcut& shortcut) const
{
    return std::ranges::any_of(held_, [&](const auto& entry) { return entry.second == shortcut; });
}

bool KeyGrabs::isOnKeyboard(const Shortcut& shortcut) const
{
    return !chordsOf(shortcut, false).empty();
}

bool KeyGrabs::isFree(const Shortcut& shortcut) const
{
    const std::vector<Chord> chords = chordsOf(shortcut, false);
    if (chords.empty())
        return false;
    // Our own count as free; the server would tell us that the keeper has them.
    if (std::ranges::all_of(chords, [&](const Chord& chord) {
            return std::ranges::any_of(held_, [&](const auto& entry) { return isSame(entry.first, chord); });
        }))
        return true;

    std::vector<xcb_void_cookie_t> requests;
    for (const Chord& chord : chords) {
        for (const uint16_t locks : Keeper::lockStates) {
            requests.push_back(xcb_grab_key_checked(connection(), false, rootWindow(), chord.mask | locks,
                                                    chord.keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        }
    }
    const bool isGrabbed =
        std::ranges::count_if(requests, [](xcb_void_cookie_t request) { return !succeeded(request); }) == 0;
    for (const Chord& chord : chords) {
        for (const uint16_t locks : Keeper::lockStates)
            xcb_ungrab_key(connection(), chord.keycode, rootWindow(), chord.mask | locks);
    }
    synchronize();
    return isGrabbed;
}

void KeyGrabs::handOver(xcb_window_t window)
{
    if (!holding_)
        return;
    // The keeper gives the window the focus on its own connection: the server must know by then that it is mapped.
    synchronize();
    send({.kind = Request::Kind::handOver, .stroke = *holding_, .window = window});
}

void KeyGrabs::passOn()
{
    if (!holding_)
        return;
    // The grab that waits for them was made on our connection: the server must have it before the keeper lets go.
    synchronize();
    send({.kind = Request::Kind::passOn, .stroke = *holding_});
}

void KeyGrabs::release()
{
    if (const auto stroke = std::exchange(holding_, std::nullopt))
        send({.kind = Request::Kind::release, .stroke = *stroke});
}

std::vector<Chord> KeyGrabs::chordsOf(const Shortcut& shortcut, bool holds) const
{
    std::vector<Chord> chords;
    for (const xcb_keycode_t keycode : keymap_.keycodesOf(shortcut.key)) {
        chords.push_back(
            {.mask = maskOf(shortcut.modifiers), .keycode = keycode, .holds = static_cast<uint8_t>(holds ? 1 : 0)});
    }
    return chords;
}

bool KeyGrabs::startKeeper()
{
    if (keeper_.state() != QProcess::NotRunning)
        return true;
    const QString program = keeperProgram();
    if (program.isEmpty())
        return false;
    unread_.clear();
    keeper_.start(program, {}, QIODevice::ReadWrite);
    return keeper_.waitForStarted();
}

void KeyGrabs::send(const Request& request, const std::vector<Chord>& chords)
{
    if (keeper_.state() != QProcess::Running)
        return;
    QByteArray bytes(reinterpret_cast<const char*>(&request), sizeof request);
    bytes.append(reinterpret_cast<const char*>(chords.data()), static_cast<qsizetype>(chords.size() * sizeof(Chord)));
    keeper_.write(bytes);
    // Written now rather than when the event loop comes round, which a busy program may not do for a while.
    keeper_.waitForBytesWritten(0);
}

void KeyGrabs::readReports(std::vector<uint8_t>* grabAnswer)
{
    std::vector<std::pair<Report, std::vector<uint8_t>>> reports;
    bool isAnswered = grabAnswer == nullptr;
    const QScopedValueRollback awaiting(isAwaitingGrab_, !isAnswered);
    QElapsedTimer waited;
    waited.start();
    do {
        unread_ += keeper_.readAllStandardOutput();
        qsizetype used = 0;
        while (unread_.size() - used >= qsizetype(sizeof(Report))) {
            Report report;
            std::memcpy(&report, unread_.constData() + used, sizeof report);
            const qsizetype extra = report.kind == Report::Kind::grabbed ? report.count : 0;
            if (unread_.size() - used - qsizetype(sizeof report) < extra)
                break;
            const auto* first = reinterpret_cast<const uint8_t*>(unread_.constData() + used + sizeof report);
            reports.emplace_back(report, std::vector<uint8_t>(first, first + extra));
            used += qsizetype(sizeof report) + extra;
            if (report.kind == Report::Kind::grabbed && !isAnswered) {
                isAnswered = true;
                std::ranges::copy_n(reports.back().second.begin(),
                                    std::min(reports.back().second.size(), grabAnswer->size()), grabAnswer->begin());
            }
        }
        unread_.remove(0, used);
    } while (!isAnswered && keeper_.state() == QProcess::Running
             && keeper_.waitForReadyRead(std::max<int>(0, longestGrabAnswerMs - int(waited.elapsed())))
             && waited.elapsed() < longestGrabAnswerMs);

    for (size_t index = 0; index < reports.size(); ++index) {
        if (grabAnswer)
            QMetaObject::invokeMethod(this, [this, reports, index] { take(reports, index); }, Qt::QueuedConnection);
        else
            take(reports, index);
    }
}

void KeyGrabs::take(const std::vector<std::pair<Report, std::vector<uint8_t>>>& reports, size_t index)
{
    const Report& report = reports[index].first;
    switch (report.kind) {
    case Report::Kind::grabbed:
        return;
    case Report::Kind::expired:
    case Report::Kind::handedOver:
        if (holding_ == report.stroke) {
            holding_.reset();
            emit handedOver();
        }
        return;
    case Report::Kind::pressed:
        break;
    }
    const auto found =
        std::ranges::find_if(held_, [&](const auto& entry) { return isSame(entry.first, report.chord); });
    if (found == held_.end())
        return;
    const auto& [chord, shortcut] = *found;
    stroke_ = Keeper::KeyStroke{.keycode = chord.keycode, .pressedAt = report.time};

    // A hot key that we could only see after the keeper let its keys go on was not for us: they went elsewhere.
    const bool isExpired =
        std::any_of(reports.begin() + static_cast<std::ptrdiff_t>(index), reports.end(), [&](const auto& later) {
            return later.first.kind == Report::Kind::expired && later.first.stroke == report.stroke;
        });
    const auto age = std::chrono::nanoseconds(Keeper::monotonicNow() - report.pressedAt);
    if (isExpired || age >= Keeper::longestHold) {
        if (chord.holds != 0 && !isExpired)
            send({.kind = Request::Kind::release, .stroke = report.stroke});
        return;
    }
    if (chord.holds != 0)
        holding_ = report.stroke;
    // The receiver may change the grabs.
    emit pressed(Shortcut(shortcut));
}

bool KeyGrabs::filter(const xcb_generic_event_t& event)
{
    // The hot keys themselves come through the keeper; here come their repeats to the window that one opened, where a
    // held 4 would choose a mode.
    if (eventType(event) == XCB_KEY_PRESS) {
        const auto& press = reinterpret_cast<const xcb_key_press_event_t&>(event);
        if (stroke_ && stroke_->isRepeatedBy(press))
            return true;
        stroke_.reset();
    } else if (eventType(event) == XCB_KEY_RELEASE) {
        const auto& release = reinterpret_cast<const xcb_key_release_event_t&>(event);
        if (stroke_ && stroke_->keycode == release.detail) {
            stroke_->releasedAt = release.time;
            return true;
        }
    } else if (Keymap::isChange(event)) {
        reloadKeymapSoon();
    }
    return false;
}

void KeyGrabs::reloadKeymapSoon()
{
    // One change arrives as a burst of events.
    if (std::exchange(isKeymapStale_, true))
        return;
    const auto reload = [this] {
        isKeymapStale_ = false;
        keymap_ = Keymap();
        emit layoutChanged();
    };
    QMetaObject::invokeMethod(this, reload, Qt::QueuedConnection);
}

} // namespace Platform::X11
