#pragma once

#include "transcription/testing/SpeechFixtures.h"

#include <QStringList>

#include <vector>

namespace tessaro::testing {

/// The words the keyword conversation says twice each, in two different turns.
QStringList conversationKeywords();

/// About 60 s: awb and rms alternating over eight turns of a planning talk in which each of
/// `conversationKeywords()` is said in two turns.
std::vector<ConversationTurn> keywordConversation();

} // namespace tessaro::testing
