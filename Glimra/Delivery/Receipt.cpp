#include "Glimra/Delivery/Receipt.h"

#include "Glimra/Delivery/Cards/CardPresenter.h"
#include "Glimra/Delivery/Cards/Flight.h"
#include "Glimra/Delivery/Cards/ReceiptCard.h"
#include "Glimra/Delivery/DeliveryEvents.h"
#include "Glimra/Delivery/Output.h"
#include "Platform/Accessibility.h"
#include "Platform/Screen/CaptureError.h"

#include <QCoreApplication>
#include <QDrag>
#include <QMimeData>
#include <QUrl>

namespace Glimra::Receipt {
namespace {

constexpr std::chrono::seconds receiptTime(5);

std::optional<QRectF> pendingFlightSource;

QString failureMessage()
{
    return QCoreApplication::translate("Receipt", "That did not work. Try again.");
}

/// Logs the error, and returns what the user is told of it.
QString logAndWord(const Fennimor::Error& error, Place place)
{
    qWarning("Glimra: %s", qUtf8Printable(error.description()));
    if (error.code == Platform::CaptureError::windowGone)
        return QCoreApplication::translate("Receipt", "The window has closed. Try again.");
    // No setting moves the history, so its failures name no folder to choose.
    if (place == Place::history)
        return QCoreApplication::translate("Receipt", "The shot history could not be written.");
    if (error.isFileError())
        return QCoreApplication::translate("Receipt",
                                           "The shot could not be saved. Choose another folder in Settings.");
    return failureMessage();
}

void open(const Shot& shot)
{
    dismiss();
    if (shot.item)
        emit DeliveryEvents::shared().openRequested(shot.item -> id);
    else
        emit DeliveryEvents::shared().editRequested({shot.picture, shot.scale}, std::nullopt);
}

void drag(const Shot& shot, const QPixmap& thumbnail)
{
    const Fennimor::Result<QString> file = shot.saved ? *shot.saved : Output::dragFile(shot.picture, shot.scale);
    if (!file)
        return;
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(*file)});
    // Not the card's child: the card may go while the drag lasts.
    auto* drag = new QDrag(&CardPresenter::shared());
    drag->setMimeData(data);
    drag->setPixmap(thumbnail);
    drag->exec(Qt::CopyAction);
}

} // namespace

QString headline(const Content& content)
{
    const Shot* shot = std::get_if<Shot>(&content);
    if (!shot)
        return QCoreApplication::translate("Receipt", "Text copied");
    return shot->saved ? QCoreApplication::translate("Receipt", "Saved")
                       : QCoreApplication::translate("Receipt", "Copied");
}

void show(const Content& content)
{
    const std::optional<QRectF> source = std::exchange(pendingFlightSource, std::nullopt);
    const Shot* shot = std::get_if<Shot>(&content);

    CardPresenter& presenter = CardPresenter::shared();
    auto card = std::make_unique<ReceiptCard>(content);
    const QRect pictureInCard = card->pictureRect();
    QObject::connect(card.get(), &ReceiptCard::hovered, &presenter, &CardPresenter::hold);
    if (shot) {
        // Queued, because both run event loops in which the card can be replaced.
        QObject::connect(
            card.get(), &ReceiptCard::clicked, &presenter, [shot = *shot] { open(shot); }, Qt::QueuedConnection);
        QObject::connect(
            card.get(), &ReceiptCard::dragStarted, &presenter,
            [shot = *shot](const QPixmap& thumbnail) { drag(shot, thumbnail); }, Qt::QueuedConnection);
    }
    presenter.present(std::move(card), ReceiptCard::cornerRadius, receiptTime);

    emit DeliveryEvents::shared().confirmed();
    Platform::Accessibility::shared().announce(headline(content));
    if (source && shot && panel())
        flyThumbnail(shot->picture, source->toRect(), pictureInCard.translated(panel()->frame().topLeft()), presenter);
}

void setPendingFlightSource(const QRectF& source)
{
    pendingFlightSource = source;
}

void showNotice(const QString& message)
{
    CardPresenter::shared().presentNotice(message);
}

void showFailureNotice()
{
    showNotice(failureMessage());
}

void report(const Fennimor::Error& error, Place place)
{
    // A shot that failed leaves its place behind, from which a later picture must not fly.
    pendingFlightSource.reset();
    showNotice(logAndWord(error, place));
}

void reportAfterCard(const Fennimor::Error& error, Place place)
{
    CardPresenter::shared().queueNotice(logAndWord(error, place));
}

void dismiss()
{
    CardPresenter::shared().dismiss();
}

QuietPanel* panel()
{
    return CardPresenter::shared().panel();
}

} // namespace Glimra::Receipt
