# The detail screen's recording: the recording card with its player and timeline, the timeline
# section, and the counts row of the summary.

target_sources(tessaro_meetings_qml PRIVATE
  view/MeetingCountsRow.cpp view/MeetingCountsRow.h
  view/MeetingPlayback.cpp view/MeetingPlayback.h
  view/TimelineTabModel.cpp view/TimelineTabModel.h
)
qt_target_qml_sources(tessaro_meetings_qml QML_FILES
  detail/CountsRow.qml
  detail/tabs/TimelineEntryRow.qml
  detail/tabs/TimelineMomentRow.qml
  detail/tabs/TimelineTabContent.qml
)
target_link_libraries(tessaro_meetings PUBLIC tessaro_meetingviews)
target_link_libraries(tessaro_meetings_qml PUBLIC tessaro_meetingviews_qml Qt6::Concurrent)

if(TESSARO_BUILD_TESTS)
  tessaro_add_tests(tessaro_meetings_playback_tests
    SCREEN "[./]PlaybackScreen\\."
    tests/MeetingPlaybackTest.cpp
    tests/MeetingsListQmlPlugins.cpp
    tests/PlaybackScreenTest.cpp
    tests/TimelineTabModelTest.cpp
  )
  target_link_libraries(tessaro_meetings_playback_tests PRIVATE tessaro_meetings_qml tessaro_meetingviews_testdoubles
                        tessaro_meetings_testfixtures tessaro_meetings_qmlplugin tessaro_meetingviews_qmlplugin
                        tessaro_processing_qmlplugin tessaro_transcription_qmlplugin tessaro_platform_qmlplugin
                        tessaro_designsystem_qmlplugin tessaro_screen_testing Qt6::Test)
endif()
