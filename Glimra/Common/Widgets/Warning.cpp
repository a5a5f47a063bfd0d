#include "Glimra/Common/Widgets/Warning.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace Glimra {

QMessageBox* makeWarning(QWidget* window, const QString& title, const QString& question, const QString& detail)
{
    auto* box = new QMessageBox(QMessageBox::Warning, title, question, QMessageBox::NoButton, window);
    box->setInformativeText(detail);
    // It would size itself to the question alone, and break a short detail into a narrow column. A style sheet would
    // keep the colours of the appearance that it was set in.
    constexpr int textWidth = 320;
    for (const QString& name : {u"qt_msgbox_label"_s, u"qt_msgbox_informativelabel"_s}) {
        if (auto* text = box->findChild<QLabel*>(name))
            text->setMinimumWidth(textWidth);
    }
    box->setWindowModality(Qt::WindowModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

QPushButton* addCancel(QMessageBox& box)
{
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    // The style's icon would stand over the word in a right-to-left interface.
    cancel->setIcon({});
    box.setDefaultButton(cancel);
    return cancel;
}

} // namespace Glimra
