#pragma once

#include "Dorravan/ShotError.h"
#include "Dorravan/Text/Layout/LineInk.h"

#include <memory>

namespace tesseract {
class TessBaseAPI;
}

namespace Dorravan {

struct Word {
    QString text;
    Columns columns;
    double confidence = 0; ///< The mean of its characters: close to 100 for text, below 95 for most other things.
    double sureness = 0; ///< From 0 to 100, that not even one character is wrong.
};

/// One instance of Tesseract, with English and those of the user's languages that are installed.
/// It takes a tenth of a second and some 20 MB to start, and serves one thread at a time.
class Engine {
public:
    /// The height of the lines that the models take without scaling them.
    static constexpr int lineHeight = 36;

    /// Makes the library's own statics. Exit handlers that are added later run before those are destroyed.
    static void prepareLibrary();
    static Result<std::unique_ptr<Engine>> start();

    Engine();
    ~Engine();
    Q_DISABLE_COPY_MOVE(Engine)

    /// The words of a grey picture that holds one line, black on white.
    Result<std::vector<Word>> read(const QImage& line);

private:
    std::unique_ptr<tesseract::TessBaseAPI> api_;
};

} // namespace Dorravan
