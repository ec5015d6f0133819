target_sources(tessaro_meetings_qml PRIVATE
  view/DetailTabsLogging.cpp view/DetailTabsLogging.h
  view/EditorText.cpp view/EditorText.h
  view/MeetingDetailTabs.cpp view/MeetingDetailTabs.h
  view/MeetingSpeakerActions.cpp view/MeetingSpeakerActions.h
  view/MinutesLanguageNotice.cpp view/MinutesLanguageNotice.h
  view/RelatedMeetingsModel.cpp view/RelatedMeetingsModel.h
  view/SegmentEditorModel.cpp view/SegmentEditorModel.h
  view/SpeakerSuggestionsModel.cpp view/SpeakerSuggestionsModel.h
  view/SummaryEditorModel.cpp view/SummaryEditorModel.h
  view/SummaryTabModel.cpp view/SummaryTabModel.h
  view/TranscriptLinesModel.cpp view/TranscriptLinesModel.h
  view/TranscriptRows.cpp view/TranscriptRows.h
  view/TranscriptSpeakersModel.cpp view/TranscriptSpeakersModel.h
  view/TranscriptTabModel.cpp view/TranscriptTabModel.h
)
qt_target_qml_sources(tessaro_meetings_qml QML_FILES
  detail/EditorTextArea.qml
  detail/RenameSpeakerDialog.qml
  detail/SegmentEditorSheet.qml
  detail/SummaryEditorSheet.qml
  detail/tabs/RelatedMeetingsSection.qml
  detail/tabs/SpeakerBubble.qml
  detail/tabs/SpeakerPill.qml
  detail/tabs/SummaryTabContent.qml
  detail/tabs/TranscriptTabContent.qml
)
target_link_libraries(tessaro_meetings_qml PUBLIC tessaro_speakers_qml QCoro6::Core PRIVATE ICU::uc)

if(TESSARO_BUILD_TESTS)
  tessaro_add_tests(tessaro_meetings_tabs1_tests
    SCREEN "[./]DetailTabsScreenTest\\."
    tests/DetailTabModelsTest.cpp
    tests/DetailTabsScreenTest.cpp
    tests/EditorSheetsTest.cpp
    tests/SpeakerActionsTest.cpp
    tests/TranscriptRowsTest.cpp
  )
  target_link_libraries(tessaro_meetings_tabs1_tests PRIVATE tessaro_meetings_qml tessaro_meetings_qmlplugin
                        tessaro_speakers_qmlplugin tessaro_designsystem_qmlplugin tessaro_screen_testing Qt6::Test)
endif()
