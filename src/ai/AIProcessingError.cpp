#include "ai/AIProcessingError.h"

#include <QCoreApplication>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("AIProcessingError", text);
}

QString caseName(AIProcessingError::Case errorCase)
{
    switch (errorCase) {
    case AIProcessingError::Case::intelligenceUnavailable:
        return u"intelligenceUnavailable"_s;
    case AIProcessingError::Case::generationFailed:
        return u"generationFailed"_s;
    case AIProcessingError::Case::temporarilyUnavailable:
        return u"temporarilyUnavailable"_s;
    case AIProcessingError::Case::cloudUnavailable:
        return u"cloudUnavailable"_s;
    case AIProcessingError::Case::contextOverflow:
        return u"contextOverflow"_s;
    }
    return {};
}

} // namespace

AIProcessingError AIProcessingError::intelligenceUnavailable(QString detail, std::optional<AIFailureCause> cause)
{
    return {Case::intelligenceUnavailable, std::move(detail), cause, {}, {}, {}};
}

AIProcessingError AIProcessingError::generationFailed(QString detail, std::optional<AIFailureCause> cause)
{
    return {Case::generationFailed, std::move(detail), cause, {}, {}, {}};
}

AIProcessingError AIProcessingError::temporarilyUnavailable(QString detail, std::optional<AIBusyCause> cause,
                                                            std::optional<PipelineAppState> appState)
{
    return {Case::temporarilyUnavailable, std::move(detail), {}, cause, appState, {}};
}

AIProcessingError AIProcessingError::cloudUnavailable(QString detail, std::optional<QString> underlying)
{
    return {Case::cloudUnavailable, std::move(detail), {}, {}, {}, std::move(underlying)};
}

AIProcessingError AIProcessingError::contextOverflow()
{
    return {Case::contextOverflow, {}, {}, {}, {}, {}};
}

QString AIProcessingError::errorDescription() const
{
    switch (errorCase) {
    case Case::intelligenceUnavailable:
        return detail;
    case Case::generationFailed:
        return tr("Could not generate the deliverables: ") + detail;
    case Case::temporarilyUnavailable:
        return tr("On-device AI couldn't generate the minutes right now. Retry in a moment.");
    case Case::cloudUnavailable:
        return tr("Cloud AI is not available right now: ") + detail;
    case Case::contextOverflow:
        return tr("The transcript is too long for a single pass. It will be processed in chunks.");
    }
    return {};
}

QString AIProcessingError::diagnosticCode() const
{
    std::optional<QString> inParentheses;
    if (failureCause)
        inParentheses = rawValue(*failureCause);
    else if (busyCause)
        inParentheses = rawValue(*busyCause);
    else if (underlying)
        inParentheses = *underlying;
    if (!inParentheses)
        return caseName(errorCase);
    return caseName(errorCase) + u'(' + *inParentheses + u')';
}

const AIProcessingError* processingError(const ModelRequestError& error)
{
    return std::get_if<AIProcessingError>(&error);
}

} // namespace tessaro
