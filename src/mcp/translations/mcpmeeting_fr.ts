<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The labels of the minutes document that "get_meeting" gives outside assistants, in the
     language of a meeting's minutes. Keyed by name; "value.languages" takes the transcript's
     language as %1 and the minutes' language as %2; "value.dateAtTime" joins a date (%1) and a time (%2). -->
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>MCPMeeting</name>
    <message>
        <source>value.untitled</source>
        <translation>Réunion sans titre</translation>
    </message>
    <message>
        <source>label.date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>value.dateAtTime</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>label.duration</source>
        <translation>durée</translation>
    </message>
    <message>
        <source>label.status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>label.languages</source>
        <translation>Langues</translation>
    </message>
    <message>
        <source>value.languages</source>
        <translation>transcription en %1, compte rendu en %2</translation>
    </message>
    <message>
        <source>label.participants</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>label.speakers</source>
        <translation>Intervenants</translation>
    </message>
    <message>
        <source>heading.summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>heading.keyPoints</source>
        <translation>Points clés</translation>
    </message>
    <message>
        <source>heading.topics</source>
        <translation>Sujets</translation>
    </message>
    <message>
        <source>heading.timeline</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>heading.markedMoments</source>
        <translation>Moments marqués</translation>
    </message>
    <message>
        <source>heading.decisions</source>
        <translation>Décisions</translation>
    </message>
    <message>
        <source>heading.tasks</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>heading.openQuestions</source>
        <translation>Questions ouvertes</translation>
    </message>
    <message>
        <source>heading.risks</source>
        <translation>Risques</translation>
    </message>
    <message>
        <source>heading.followUps</source>
        <translation>Suivis</translation>
    </message>
    <message>
        <source>heading.notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>label.owner</source>
        <translation>responsable</translation>
    </message>
    <message>
        <source>label.why</source>
        <translation>pourquoi</translation>
    </message>
    <message>
        <source>label.due</source>
        <translation>échéance</translation>
    </message>
    <message>
        <source>value.detectedAutomatically</source>
        <translation>détecté automatiquement</translation>
    </message>
    <message>
        <source>value.minutesNotReady</source>
        <translation>Le compte rendu de cette réunion n’est pas encore prêt.</translation>
    </message>
    <message>
        <source>status.scheduled</source>
        <translation>Planifiée</translation>
    </message>
    <message>
        <source>status.recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>status.paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>status.processingTranscription</source>
        <translation>Transcription</translation>
    </message>
    <message>
        <source>status.processingAI</source>
        <translation>Rédaction du compte rendu</translation>
    </message>
    <message>
        <source>status.ready</source>
        <translation>Prête</translation>
    </message>
    <message>
        <source>status.failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>marker.important</source>
        <translation>Important</translation>
    </message>
    <message>
        <source>marker.task</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <source>marker.decision</source>
        <translation>Décision</translation>
    </message>
    <message>
        <source>marker.question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>marker.followUp</source>
        <translation>Suivi</translation>
    </message>
    <message>
        <source>marker.note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>followUp.followUp</source>
        <translation>Suivi</translation>
    </message>
    <message>
        <source>followUp.nextMeeting</source>
        <translation>Prochaine réunion</translation>
    </message>
    <message>
        <source>followUp.deadline</source>
        <translation>Échéance</translation>
    </message>
</context>
</TS>
