/*
 * Builds errors and puts them into words. `file` stores its number under the system category, and
 * `isFileError` looks at that category alone, so other errors must use different ones.
 */
#include "Fennimor/Result.h"

using namespace Qt::StringLiterals;

namespace Fennimor {

Error::Error(std::error_code code, QString detail)
    : code(code)
    , detail(std::move(detail))
{}

Error Error::file(int errorNumber, const QString& path)
{
    return {{errorNumber, std::system_category()}, path};
}

bool Error::isFileError() const
{
    return code.category() == std::system_category();
}

QString Error::description() const
{
    const QString message = QString::fromStdString(code.message());
    return detail.isEmpty() ? message : message + u": "_s + detail;
}

} // namespace Fennimor
