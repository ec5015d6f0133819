#include "ai/internal/ShorterTitle.h"

#include "ai/AIPrompts.h"
#include "ai/internal/AILogging.h"
#include "ai/internal/SecondAttempt.h"

#include <QRegularExpression>

namespace tessaro {

using namespace Qt::StringLiterals;

int titleWordCount(const QString& title)
{
    static const QRegularExpression whitespace(u"\\s+"_s);
    return int(title.split(whitespace, Qt::SkipEmptyParts).size());
}

QCoro::Task<std::expected<QString, ModelRequestError>>
shorterTitleIfNeeded(QString title, std::function<QCoro::Task<std::expected<QString, ModelRequestError>>()> retry)
{
    const int words = titleWordCount(title);
    if (words <= AIPrompts::titleWordLimit)
        co_return title;
    auto shorter = co_await retry();
    if (!shorter) {
        if (endsPass(shorter.error()))
            co_return std::unexpected(std::move(shorter.error()));
        const AIProcessingError* processing = processingError(shorter.error());
        qCInfo(lcAI, "El reintento del título más corto falló: %s",
               qUtf8Printable(processing ? processing->errorDescription() : QString()));
        co_return title;
    }
    if (!shorter->trimmed().isEmpty() && titleWordCount(*shorter) < words)
        co_return std::move(*shorter);
    co_return title;
}

} // namespace tessaro
