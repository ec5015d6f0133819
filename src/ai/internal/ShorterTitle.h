#pragma once

#include "ai/AIProcessingError.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <expected>
#include <functional>

namespace tessaro {

/// The words of a title: its runs of characters between white space.
int titleWordCount(const QString& title);

/// `title` when it has at most `AIPrompts::titleWordLimit` words; otherwise the title `retry` returns (the
/// title prompt again, with the word-limit reminder) when that one is not blank and has fewer
/// words, else `title`. A failed retry keeps `title`, unless `endsPass` says the failure ends
/// the pass, which then ends with it.
QCoro::Task<std::expected<QString, ModelRequestError>>
shorterTitleIfNeeded(QString title, std::function<QCoro::Task<std::expected<QString, ModelRequestError>>()> retry);

} // namespace tessaro
