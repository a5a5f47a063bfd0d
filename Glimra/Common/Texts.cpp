#include "Glimra/Common/Texts.h"

using namespace Qt::StringLiterals;

namespace Glimra {

QString leftToRight(const QString& text)
{
    constexpr QChar leftToRightIsolate(0x2066);
    constexpr QChar popDirectionalIsolate(0x2069);
    return leftToRightIsolate + text + popDirectionalIsolate;
}

QString plainToolTip(const QString& text)
{
    return u"<p style='white-space: pre'>%1</p>"_s.arg(text.toHtmlEscaped());
}

} // namespace Glimra
