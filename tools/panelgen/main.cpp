// main.cpp: panelgen, writes the built-in panel picture to the PNG file named on the command line.
#include "panel_face.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: panelgen OUTPUT.png\n");
        return 2;
    }
    if (!tarvelo::panelgen::DrawPanelFace().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "panelgen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
