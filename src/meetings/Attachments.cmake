# A meeting's reference material on its screen: the context, documents and photos buttons, the
# photo strip, photos dropped onto the screen, and the documents and photos sheets (attach, remove,
# regenerate with them).

target_sources(tessaro_meetings_qml PRIVATE
  view/MeetingDocumentListModel.cpp view/MeetingDocumentListModel.h
  view/MeetingDocumentsSheetModel.cpp view/MeetingDocumentsSheetModel.h
  view/MeetingAttachmentControls.cpp view/MeetingAttachmentControls.h
  view/MeetingAttachmentSheetModel.cpp view/MeetingAttachmentSheetModel.h
  view/MeetingPhotoListModel.cpp view/MeetingPhotoListModel.h
  view/MeetingPhotosSheetModel.cpp view/MeetingPhotosSheetModel.h
  view/PhotoAttachment.cpp view/PhotoAttachment.h
)
set_source_files_properties(detail/internal/DocumentRow.qml detail/internal/AttachmentButtons.qml
                            PROPERTIES QT_QML_INTERNAL_TYPE TRUE)
qt_target_qml_sources(tessaro_meetings_qml QML_FILES
  detail/MeetingDocumentsSheet.qml
  detail/MeetingPhotosSheet.qml
  detail/PhotoStrip.qml
  detail/internal/AttachmentButtons.qml
  detail/internal/DocumentRow.qml
)
target_link_libraries(tessaro_meetings_qml PUBLIC tessaro_attachments tessaro_meetingviews_qml)

if(TESSARO_BUILD_TESTS)
  tessaro_add_tests(tessaro_meetings_attachments_tests
    SCREEN "[./]Meeting(Documents|Photos)SheetScreen/|MeetingPhotosSheetViewer"
    tests/MeetingAttachmentControlsTest.cpp
    tests/MeetingDocumentsSheetModelTest.cpp
    tests/MeetingDocumentsSheetScreenTest.cpp
    tests/MeetingPhotosSheetModelTest.cpp
    tests/MeetingPhotosSheetScreenTest.cpp
    tests/MenusTestScreen.cpp tests/MenusTestScreen.h
    tests/PhotoFiles.cpp tests/PhotoFiles.h
  )
  target_link_libraries(tessaro_meetings_attachments_tests PRIVATE tessaro_meetings_qml tessaro_meetings_qmlplugin
                        tessaro_meetingviews_qmlplugin tessaro_designsystem_qmlplugin tessaro_screen_testing
                        Qt6::Test)
endif()
