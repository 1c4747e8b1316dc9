// Build step: decodes each PNG named on the command line and writes a C++ source that
// holds its pixels, for embeddedPictures() (embedded_pictures.h).
//   embed_pictures OUTPUT.cpp RESOURCE-PATH PNG [RESOURCE-PATH PNG]...
// Any picture that does not decode fails the build rather than leave a hole in the
// window.
#include <QImage>
#include <QString>
#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char* argv[])
{
    if (argc < 4 || argc % 2 != 0) {
        std::fputs("usage: embed_pictures OUTPUT.cpp RESOURCE-PATH PNG [RESOURCE-PATH PNG]...\n", stderr);
        return 2;
    }
    std::string table;
    std::string arrays;
    for (int next = 2; next < argc; next += 2) {
        const QImage image = QImage(QString::fromLocal8Bit(argv[next + 1])).convertToFormat(QImage::Format_ARGB32);
        if (image.isNull()) {
            std::fprintf(stderr, "embed_pictures: cannot decode %s\n", argv[next + 1]);
            return 1;
        }
        const std::string name = "pixels" + std::to_string(next / 2);
        arrays += "const std::uint32_t " + name + "[] = {";
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            arrays += "\n   ";
            for (int x = 0; x < image.width(); ++x) {
                char pixel[16];
                std::snprintf(pixel, sizeof pixel, " 0x%08X,", static_cast<unsigned>(line[x]));
                arrays += pixel;
            }
        }
        arrays += "\n};\n\n";
        table += "    {\"" + std::string(argv[next]) + "\", " + std::to_string(image.width()) + ", " +
                 std::to_string(image.height()) + ", " + name + "},\n";
    }
    std::ofstream out(argv[1]);
    out << "// Written by embed_pictures from the PNGs of assets/; edit those instead.\n"
           "#include \"assets/embedded_pictures.h\"\n\n"
           "namespace pictures {\n\nnamespace {\n\n"
        << arrays
        << "const EmbeddedPicture table[] = {\n"
        << table
        << "};\n\n}  // namespace\n\n"
           "std::span<const EmbeddedPicture> embeddedPictures()\n{\n    return table;\n}\n\n"
           "}  // namespace pictures\n";
    out.close();
    if (!out) {
        std::fprintf(stderr, "embed_pictures: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
