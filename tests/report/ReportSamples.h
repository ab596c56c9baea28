#pragma once
// Sample templates and streams shared by the report tests and the seed corpus of the stream
// fuzzer: a template using every field of the model, whole BMP files of several kinds, and an
// encoder of the stream that is written apart from the program's writer, in each of the three
// versions.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

class TReportTemplate;

enum class SampleBmpKind { Palette8, Rgb24, BitFields16, Rgb32TopDown, Core24, SizedRgb24 };
QByteArray SampleBmp(SampleBmpKind kind, int width, int height);

// Three lines: a two-cell heading with a line break, a font of its own, colours (one a system
// colour) and diagonals; a merge down over two lines; fields, a sum, a variable, a picture, borders
// and heights of their own; paper settings and margins that are not the defaults.
void BuildSampleTemplate(TReportTemplate& model);

// The template's stream in the given version, encoded field by field.
QByteArray EncodeTemplateStream(const TReportTemplate& model, std::uint16_t version);

// Named streams for a fuzzing corpus.
std::vector<std::pair<QString, QByteArray>> SampleStreams();
