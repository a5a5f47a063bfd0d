/*
 * Searches all descendants of a widget, and judges visibility relative to that widget, so it also
 * works when the widget itself is not shown.
 */
#include "tests/support/Widgets.h"

#include "tests/support/Testing.h"

#include <QLabel>

namespace Testing {

QAbstractButton* button(const QWidget& within, const QString& name)
{
    for (QAbstractButton* each : within.findChildren<QAbstractButton*>()) {
        if (each->isVisibleTo(&within) && (each->text() == name || each->accessibleName() == name))
            return each;
    }
    return nullptr;
}

void click(const QWidget& within, const QString& name)
{
    QAbstractButton* found = button(within, name);
    // On failure this returns from click() only; the calling test goes on.
    ASSERT_TRUE(found) << "There is no button " << name.toStdString();
    QTest::mouseClick(found, Qt::LeftButton);
}

QStringList labelTexts(const QWidget& within)
{
    QStringList texts;
    for (const QLabel* label : within.findChildren<QLabel*>()) {
        // Invisible format characters such as U+200E would make texts that look equal compare
        // unequal.
        if (label->isVisibleTo(&within))
            texts.append(label->text().removeIf([](QChar each) { return each.category() == QChar::Other_Format; }));
    }
    return texts;
}

} // namespace Testing
