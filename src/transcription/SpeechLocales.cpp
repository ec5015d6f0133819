#include "transcription/SpeechLocales.h"

#include "transcription/LanguageCatalog.h"
#include "transcription/SpeechAssetInventory.h"
#include "transcription/internal/TranscriptionLogging.h"

#include <QMetaType>
#include <QSettings>
#include <QVariantMap>

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

bool isNumber(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

} // namespace

std::optional<SpeechLocale> resolveLocale(const SpeechLocale& requested, const QList<SpeechLocale>& supported,
                                          const SpeechLocale& current)
{
    QList<SpeechLocale> sorted = supported;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const SpeechLocale& a, const SpeechLocale& b) { return a.identifier() < b.identifier(); });
    for (const SpeechLocale& locale : sorted) {
        if (locale.identifier() == requested.identifier())
            return locale;
    }
    const auto code = requested.languageCode();
    if (!code)
        return std::nullopt;
    QList<SpeechLocale> candidates;
    for (const SpeechLocale& locale : sorted) {
        if (locale.languageCode() == code)
            candidates.append(locale);
    }
    // A requested region no candidate has does not fall back to the current locale's region.
    const auto region = requested.region() ? requested.region() : current.region();
    if (region) {
        for (const SpeechLocale& locale : candidates) {
            if (locale.region() == region)
                return locale;
        }
    }
    if (const auto language = LanguageCatalog::language(*code)) {
        for (const SpeechLocale& locale : candidates) {
            if (locale.identifier() == language->defaultIdentifier)
                return locale;
        }
    }
    if (candidates.isEmpty())
        return std::nullopt;
    return candidates.first();
}

QHash<QString, double> lastTranscriptionTimes(QSettings& defaults)
{
    const QVariant stored = defaults.value(QString::fromLatin1(lastTranscriptionKey));
    if (stored.metaType().id() != QMetaType::QVariantMap)
        return {};
    QHash<QString, double> times;
    const QVariantMap map = stored.toMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (!isNumber(it.value()))
            return {};
        times.insert(it.key(), it.value().toDouble());
    }
    return times;
}

void recordTranscription(const SpeechLocale& locale, QSettings& defaults, const QDateTime& time)
{
    const QHash<QString, double> times = lastTranscriptionTimes(defaults);
    QVariantMap map;
    for (auto it = times.cbegin(); it != times.cend(); ++it)
        map.insert(it.key(), it.value());
    map.insert(locale.identifier(), static_cast<double>(time.toMSecsSinceEpoch()) / 1000.0);
    defaults.setValue(QString::fromLatin1(lastTranscriptionKey), map);
}

std::optional<QString> leastRecentlyUsedReservation(const QStringList& reserved, const QString& excluding,
                                                    const QHash<QString, double>& lastUse)
{
    std::optional<QString> chosen;
    double chosenTime = 0;
    for (const QString& identifier : reserved) {
        if (identifier == excluding)
            continue;
        const double time = lastUse.value(identifier, 0.0);
        if (!chosen || time < chosenTime || (time == chosenTime && identifier < *chosen)) {
            chosen = identifier;
            chosenTime = time;
        }
    }
    return chosen;
}

void reserveAssets(const SpeechLocale& locale, QSettings& defaults, SpeechAssetInventory& inventory)
{
    const QString identifier = locale.identifier();
    const QList<SpeechLocale> reserved = inventory.reservedLocales();
    QStringList reservedIdentifiers;
    for (const SpeechLocale& each : reserved)
        reservedIdentifiers.append(each.identifier());
    if (reservedIdentifiers.contains(identifier))
        return;
    if (reserved.size() >= inventory.maximumReservedLocales()) {
        const auto released = leastRecentlyUsedReservation(reservedIdentifiers, identifier, lastTranscriptionTimes(defaults));
        const auto it = released ? std::find_if(reserved.cbegin(), reserved.cend(),
                                                [&](const SpeechLocale& each) { return each.identifier() == *released; })
                                 : reserved.cend();
        if (it != reserved.cend()) {
            const bool ok = inventory.release(*it);
            qCInfo(lcTranscription, "Reserva de %s liberada para %s (%s).", qUtf8Printable(*released),
                   qUtf8Printable(identifier), ok ? "ok" : "sin efecto");
        }
    }
    // The reservation is attempted even when the release had no effect.
    if (const auto result = inventory.reserve(locale); !result) {
        qCCritical(lcTranscription, "No se pudo reservar %s: %s", qUtf8Printable(identifier),
                   qUtf8Printable(result.error()));
    }
}

} // namespace tessaro
