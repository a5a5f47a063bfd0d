/*
 * Shows one long read-only text, taken from a resource inside the program, in a window-modal
 * dialog of fixed size whose single button closes it.
 */
#include "Glimra/Shell/Settings/LicensesDialog.h"

#include "Glimra/Common/Look.h"
#include "Glimra/Common/Widgets/Stacks.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace Glimra {
namespace {

constexpr QSize dialogSize(600, 460);
constexpr int margin = 20;

} // namespace

LicensesDialog::LicensesDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Open-source licenses"));
    setWindowModality(Qt::WindowModal);

    auto* view = new QPlainTextEdit(text());
    view->setReadOnly(true);
    // Comes after setReadOnly, which sets interaction flags of its own and would undo these.
    // Selecting by keyboard lets the text be copied without a mouse.
    view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view->setFont(Look::monospacedFont(12));
    // Long lines scroll sideways, so the line breaks of the texts stay as they are.
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The texts are English, whatever the language of the program.
    view->setLayoutDirection(Qt::LeftToRight);
    view->setAccessibleName(tr("Open-source licenses"));

    auto* close = new QPushButton(tr("Close"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    QVBoxLayout* column = makeColumn(12, this);
    column->setContentsMargins(margin, margin, margin, margin);
    column->addWidget(view);
    column->addWidget(close, 0, Qt::AlignTrailing);
    setFixedSize(dialogSize);
}

QString LicensesDialog::text()
{
    // A resource that cannot be opened gives an empty string, and the dialog then opens with an
    // empty view.
    QFile file(u":/Licenses.txt"_s);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace Glimra
