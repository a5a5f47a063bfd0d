#include "Glimra/Common/Widgets/FolderDialog.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace Glimra {
namespace {

// In points. Qt's own size leaves the last column and the names of the places cut off.
constexpr QSize preferredSize(760, 480);
constexpr int placesWidth = 180;

void layOut(QFileDialog& dialog)
{
    dialog.resize(preferredSize);
    if (auto* splitter = dialog.findChild<QSplitter*>(u"splitter"_s))
        splitter->setSizes({placesWidth, preferredSize.width() - placesWidth});
    if (auto* files = dialog.findChild<QTreeView*>(u"treeView"_s)) {
        // The name takes what the size, the type and the date leave.
        QHeaderView& header = *files->header();
        header.setStretchLastSection(false);
        header.setSectionResizeMode(QHeaderView::ResizeToContents);
        header.setSectionResizeMode(0, QHeaderView::Stretch);
    }
    // Folders are the only type there is.
    for (const QString& name : {u"fileTypeLabel"_s, u"fileTypeCombo"_s}) {
        if (auto* widget = dialog.findChild<QWidget*>(name))
            widget->hide();
    }
}

} // namespace

QFileDialog* makeFolderDialog(QWidget* window, const QString& title, const QString& folder)
{
    auto* dialog = new QFileDialog(window, title, folder);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    // With the desktop's own dialog, Qt makes none of these widgets.
    layOut(*dialog);
    return dialog;
}

} // namespace Glimra
