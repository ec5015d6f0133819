<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The labels of the minutes document that "get_meeting" gives outside assistants, in the
     language of a meeting's minutes. Keyed by name; "value.languages" takes the transcript's
     language as %1 and the minutes' language as %2; "value.dateAtTime" joins a date (%1) and a time (%2). -->
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>MCPMeeting</name>
    <message>
        <source>value.untitled</source>
        <translation>Reunión sin título</translation>
    </message>
    <message>
        <source>label.date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>value.dateAtTime</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>label.duration</source>
        <translation>duración</translation>
    </message>
    <message>
        <source>label.status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>label.languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>value.languages</source>
        <translation>transcripción en %1, acta en %2</translation>
    </message>
    <message>
        <source>label.participants</source>
        <translation>Participantes</translation>
    </message>
    <message>
        <source>label.speakers</source>
        <translation>Hablantes</translation>
    </message>
    <message>
        <source>heading.summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>heading.keyPoints</source>
        <translation>Puntos clave</translation>
    </message>
    <message>
        <source>heading.topics</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>heading.timeline</source>
        <translation>Cronología</translation>
    </message>
    <message>
        <source>heading.markedMoments</source>
        <translation>Momentos marcados</translation>
    </message>
    <message>
        <source>heading.decisions</source>
        <translation>Decisiones</translation>
    </message>
    <message>
        <source>heading.tasks</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>heading.openQuestions</source>
        <translation>Preguntas abiertas</translation>
    </message>
    <message>
        <source>heading.risks</source>
        <translation>Riesgos</translation>
    </message>
    <message>
        <source>heading.followUps</source>
        <translation>Seguimientos</translation>
    </message>
    <message>
        <source>heading.notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>label.owner</source>
        <translation>responsable</translation>
    </message>
    <message>
        <source>label.why</source>
        <translation>motivo</translation>
    </message>
    <message>
        <source>label.due</source>
        <translation>vence</translation>
    </message>
    <message>
        <source>value.detectedAutomatically</source>
        <translation>detectado automáticamente</translation>
    </message>
    <message>
        <source>value.minutesNotReady</source>
        <translation>El acta de esta reunión aún no está lista.</translation>
    </message>
    <message>
        <source>status.scheduled</source>
        <translation>Programada</translation>
    </message>
    <message>
        <source>status.recording</source>
        <translation>Grabando</translation>
    </message>
    <message>
        <source>status.paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>status.processingTranscription</source>
        <translation>Transcribiendo</translation>
    </message>
    <message>
        <source>status.processingAI</source>
        <translation>Redactando el acta</translation>
    </message>
    <message>
        <source>status.ready</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>status.failed</source>
        <translation>Fallida</translation>
    </message>
    <message>
        <source>marker.important</source>
        <translation>Importante</translation>
    </message>
    <message>
        <source>marker.task</source>
        <translation>Tarea</translation>
    </message>
    <message>
        <source>marker.decision</source>
        <translation>Decisión</translation>
    </message>
    <message>
        <source>marker.question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>marker.followUp</source>
        <translation>Seguimiento</translation>
    </message>
    <message>
        <source>marker.note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>followUp.followUp</source>
        <translation>Seguimiento</translation>
    </message>
    <message>
        <source>followUp.nextMeeting</source>
        <translation>Próxima reunión</translation>
    </message>
    <message>
        <source>followUp.deadline</source>
        <translation>Fecha límite</translation>
    </message>
</context>
</TS>
