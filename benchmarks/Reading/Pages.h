#pragma once

#include <QImage>

#include <vector>

namespace Bench {

/// A screenshot whose text is known.
struct Page {
    QImage picture;
    QString text; ///< In reading order, with single blanks.
    std::vector<QRectF> secrets; ///< The pixels of each address, phone number, card number and key.
};

/// Headings, prose, forms, tables, code and chat, light and dark. The number chooses the face and all else.
Page makePage(int number, double scale);

} // namespace Bench
