#pragma once

#include <QString>
#include <QStringList>

namespace tessaro::testing {

/// The whisper models the whisper tests and benchmarks run on.
struct WhisperTestModel {
    QString name; ///< "tiny" or "real"
    QString path; ///< empty when the model is not available
    QString skipReason;
    /// Threads to decode with: the tiny model's matrices are too small to share out, and
    /// threads waiting on each other cost much more than they bring when tests run side by side.
    int threads = 0;
};

/// The tiny random-weight model, written once per process into a temporary folder.
WhisperTestModel tinyWhisperTestModel();
/// The real model named by TESSARO_TEST_WHISPER_MODEL; no path (and the reason) when unset or missing.
WhisperTestModel realWhisperTestModel();

/// English sentences for flite, each a few seconds long.
QStringList whisperTestSentences();

} // namespace tessaro::testing
