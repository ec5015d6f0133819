#pragma once

#include "transcription/SpeechLocale.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QSettings;

namespace tessaro {

class SpeechAssetInventory;

/// Setting: locale identifier → time of the last transcription in it, in seconds since 1970.
inline constexpr auto lastTranscriptionKey = "speechAssets.lastTranscription";

/// Maps a requested locale onto one of `supported`: the same identifier, else the same language
/// with the requested region (or, without one, the current locale's region), else the catalogue's
/// default identifier of the language, else the first of the language in identifier order.
/// None when no supported locale has the language. Pure; any thread.
std::optional<SpeechLocale> resolveLocale(const SpeechLocale& requested, const QList<SpeechLocale>& supported,
                                          const SpeechLocale& current);

/// The last-use times stored under "speechAssets.lastTranscription"; empty when absent or when any
/// value is not a number.
QHash<QString, double> lastTranscriptionTimes(QSettings& defaults);

/// Remembers that a transcription ran in `locale` at `time` (entries are added or overwritten).
void recordTranscription(const SpeechLocale& locale, QSettings& defaults, const QDateTime& time);

/// The reserved identifier other than `excluding` used longest ago (never used counts as time 0;
/// equal times: the smallest identifier), or none.
std::optional<QString> leastRecentlyUsedReservation(const QStringList& reserved, const QString& excluding,
                                                    const QHash<QString, double>& lastUse);

/// Makes sure `locale` is reserved in `inventory`, giving up the least recently used reservation
/// when the inventory is full. Never fails: failures are logged. Blocking but quick.
void reserveAssets(const SpeechLocale& locale, QSettings& defaults, SpeechAssetInventory& inventory);

} // namespace tessaro
