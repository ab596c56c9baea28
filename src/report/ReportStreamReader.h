#pragma once
// Reads a template stream into a new model and hands it over only when the whole stream was read
// and every count, length and cell reference in it holds. Nothing here shows a message.

#include <QByteArray>
#include <cstdint>

class TReportTemplate;

enum class TReportReadStatus { Read, WrongVersion, Damaged };

// `into` is replaced by the template that starts at `start` only when the result is Read; the zoom
// is kept as stored. With `attachLines` the lines are laid out by the template (their first cells
// at its left margin); without, they keep their own left edges, as the run-time's lines do.
TReportReadStatus ReadReportTemplate(const QByteArray& stream, qsizetype start, TReportTemplate& into,
                                     bool attachLines = true, std::uint16_t* version = nullptr);
