/*
 * Wraps Tesseract for reading single lines. Engine::start loads the models for the languages of
 * the user interface and fixes the settings; read then takes one picture at a time and walks
 * through the result word by word. prepareLibrary sets up what belongs to the whole process, and
 * EnginePool calls it before it starts an engine.
 */
#include "Dorravan/Text/Recognition/Engine.h"

#include <QFile>
#include <QLocale>

#include <leptonica/allheaders.h>
#include <omp.h>
#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

using namespace Qt::StringLiterals;

namespace Dorravan {
namespace {

QString modelName(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::Chinese:
        return locale.script() == QLocale::TraditionalHanScript ? u"chi_tra"_s : u"chi_sim"_s;
    case QLocale::NorwegianBokmal:
    case QLocale::NorwegianNynorsk:
        return u"nor"_s;
    default:
        // German gives "deu". A language without such a code gives an empty name, which
        // wantedModels removes.
        return QLocale::languageToCode(locale.language(), QLocale::ISO639Part2T);
    }
}

/// English comes first: addresses and keys are Latin in every language. The library passes over missing models.
QByteArray wantedModels()
{
    QStringList names{u"eng"_s};
    for (const QString& language : QLocale::system().uiLanguages())
        names << modelName(QLocale(language));
    names.removeAll(QString());
    // The first of equal names stays, so English keeps its lead: eng, deu, eng becomes "eng+deu".
    names.removeDuplicates();
    return names.join(u'+').toLatin1();
}

// Walks on a copy of the iterator, so the caller's stays at its word. The first character is
// counted before any test, so the count is never 0.
double meanConfidence(tesseract::ResultIterator character)
{
    double sum = 0;
    int count = 0;
    do {
        sum += character.Confidence(tesseract::RIL_SYMBOL);
        ++count;
    } while (character.Next(tesseract::RIL_SYMBOL) && !character.IsAtBeginningOf(tesseract::RIL_WORD));
    return sum / count;
}

Word wordAt(const tesseract::ResultIterator& iterator)
{
    const std::unique_ptr<const char[]> text(iterator.GetUTF8Text(tesseract::RIL_WORD));
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    iterator.BoundingBox(tesseract::RIL_WORD, &left, &top, &right, &bottom);
    return {QString::fromUtf8(text.get()).trimmed(),
            {double(left), double(right)},
            meanConfidence(iterator),
            iterator.Confidence(tesseract::RIL_WORD)};
}

} // namespace

void Engine::prepareLibrary()
{
    setMsgSeverity(L_SEVERITY_NONE);
    tesseract::TessBaseAPI().SetVariable("debug_file", "/dev/null");
    // Touching the cache makes it exist now, before EnginePool adds its exit handlers.
    tesseract::TessBaseAPI::ClearPersistentCache();
}

Engine::Engine()
    : api_(std::make_unique<tesseract::TessBaseAPI>())
{}

// Defined here because the header only declares TessBaseAPI, and deleting it needs the complete
// type.
Engine::~Engine() = default;

Result<std::unique_ptr<Engine>> Engine::start()
{
    auto engine = std::make_unique<Engine>();
    tesseract::TessBaseAPI& api = *engine->api_;
    if (api.Init(nullptr, wantedModels().constData(), tesseract::OEM_LSTM_ONLY) != 0)
        return Error(ShotError::notFound, u"no language model for reading text"_s);
    api.SetPageSegMode(tesseract::PSM_RAW_LINE);
    // The lines come black on white, so trying them inverted would gain nothing.
    api.SetVariable("tessedit_do_invert", "0");
    return engine;
}

Result<std::vector<Word>> Engine::read(const QImage& line)
{
    // Within one line OpenMP's threads cost several times what they save. The setting belongs to the calling thread.
    omp_set_max_active_levels(0);
    constexpr int dotsPerInch = 200;
    api_->SetImage(line.constBits(), line.width(), line.height(), 1, int(line.bytesPerLine()));
    api_->SetSourceResolution(dotsPerInch);
    if (api_->Recognize(nullptr) != 0)
        return Error(std::make_error_code(std::errc::io_error), u"text recognition failed"_s);

    std::vector<Word> words;
    // The iterator refers to results that the engine holds, so its scope ends before Clear().
    if (const std::unique_ptr<tesseract::ResultIterator> iterator(api_->GetIterator()); iterator) {
        do {
            // In this loop continue still runs the condition, which moves on to the next word.
            if (iterator->Empty(tesseract::RIL_WORD))
                continue;
            if (Word word = wordAt(*iterator); !word.text.isEmpty())
                words.push_back(std::move(word));
        } while (iterator->Next(tesseract::RIL_WORD));
    }
    // What was read may be a secret.
    api_->Clear();
    return words;
}

} // namespace Dorravan
