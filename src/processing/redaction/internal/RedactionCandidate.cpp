#include "processing/redaction/internal/RedactionCandidate.h"

#include <algorithm>

namespace tessaro {

namespace {

int precedence(RedactionCategory category)
{
    switch (category) {
    case RedactionCategory::bankAccount:
        return 0;
    case RedactionCategory::paymentCard:
        return 1;
    case RedactionCategory::nationalId:
        return 2;
    case RedactionCategory::email:
        return 3;
    case RedactionCategory::phone:
        return 4;
    case RedactionCategory::health:
        return 5;
    }
    return 6;
}

bool overlaps(const RedactionCandidate& a, const RedactionCandidate& b)
{
    return a.start < b.end() && b.start < a.end();
}

} // namespace

std::vector<RedactionCandidate> settleOverlaps(std::vector<RedactionCandidate> candidates)
{
    std::stable_sort(candidates.begin(), candidates.end(), [](const RedactionCandidate& a, const RedactionCandidate& b) {
        if (precedence(a.category) != precedence(b.category))
            return precedence(a.category) < precedence(b.category);
        if (a.length != b.length)
            return a.length > b.length;
        return a.start < b.start;
    });
    std::vector<RedactionCandidate> accepted;
    for (RedactionCandidate& candidate : candidates) {
        if (candidate.length <= 0)
            continue;
        const bool taken = std::any_of(accepted.begin(), accepted.end(),
                                       [&](const RedactionCandidate& other) { return overlaps(candidate, other); });
        if (!taken)
            accepted.push_back(std::move(candidate));
    }
    std::stable_sort(accepted.begin(), accepted.end(),
                     [](const RedactionCandidate& a, const RedactionCandidate& b) { return a.start < b.start; });
    return accepted;
}

QString replaceCandidates(const QString& text, const std::vector<RedactionCandidate>& settled,
                          RedactionMarkerLanguage language, RedactionCounts& counts)
{
    QString result;
    result.reserve(text.size());
    qsizetype copiedUntil = 0;
    for (const RedactionCandidate& candidate : settled) {
        result += QStringView(text).mid(copiedUntil, candidate.start - copiedUntil);
        result += redactionPlaceholder(candidate.category, language, candidate.lastDigits);
        ++counts[candidate.category];
        copiedUntil = candidate.end();
    }
    result += QStringView(text).mid(copiedUntil);
    return result;
}

} // namespace tessaro
