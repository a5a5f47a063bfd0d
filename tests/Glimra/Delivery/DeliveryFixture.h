#pragma once

#include "Dorravan/Redaction.h"
#include "Glimra/Common/Look.h"
#include "Glimra/Common/Panels/QuietPanel.h"
#include "Glimra/Common/Prefs.h"
#include "Glimra/Delivery/Library.h"
#include "Glimra/Delivery/Receipt.h"
#include "tests/clock/ManualClock.h"
#include "tests/support/Testing.h"
#include "tests/support/Widgets.h"

#include <QDir>
#include <QPainter>

namespace Glimra {

/// A stopped clock, an empty history, and shots to deliver.
class DeliveryFixture : public testing::Test {
protected:
    using ShotDocument = Dorravan::ShotDocument;

    ~DeliveryFixture() override
    {
        Receipt::dismiss();
        Prefs::shared().setHistoryLimit(200);
        library.trim(0);
        settle();
    }

    /// 300 by 100 points, with a line of text at (20, 20) and one at (20, 60).
    static ShotDocument shot(const QString& first = {}, const QString& second = {})
    {
        QImage image(600, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(Look::font(32));
        painter.drawText(40, 70, first);
        painter.drawText(40, 150, second);
        painter.end();
        return {image, 2};
    }

    static ShotDocument withFirstLineHidden(ShotDocument document)
    {
        document.state.annotations.push_back(Dorravan::Redaction::mark({0, 0, 300, 50}));
        return document;
    }

    /// What the card on screen says.
    static QStringList card() { return Receipt::panel() ? Testing::labelTexts(*Receipt::panel()) : QStringList(); }

    /// Waits as quitting does.
    void settle()
    {
        QObject context;
        bool isSettled = false;
        library.waitForPending(&context, [&] { isSettled = true; });
        EXPECT_TRUE(Testing::eventually([&] { return isSettled; }));
    }

    /// Puts a file in the place of a folder, so that nothing can be written into it until this is gone.
    [[nodiscard]] static auto obstruct(const QString& folder)
    {
        const QString aside = folder + u".aside"_s;
        QDir().mkpath(folder);
        QDir().rename(folder, aside);
        QFile(folder).open(QIODevice::WriteOnly);
        return qScopeGuard([=] {
            QFile::remove(folder);
            QDir().rename(aside, folder);
        });
    }

    const QString saveFailure = u"The shot could not be saved. Choose another folder in Settings."_s;
    const QString otherFailure = u"That did not work. Try again."_s;
    const QString historyFailure = u"The shot history could not be written."_s;
    const QString history = Dorravan::HistoryStore::defaultDirectory();
    Testing::ManualClock clock{QDateTime({2025, 3, 7}, {21, 5, 3})};
    Library& library = Library::shared();
};

} // namespace Glimra
