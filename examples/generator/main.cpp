// Writes the models of the example jobs:  build/release/bin/make_models examples/models

#include <cstdio>
#include <fstream>

#include "generator/ModelFile.h"

using namespace shapes;

namespace {

// A chess pawn, 50 long and 28 across its foot, that lies along X.
std::vector<Surface> Pawn() {
  return {Revolved({{0, 14},
                    {3, 14},
                    {6, 14},
                    {8, 9},
                    {16, 5},
                    {28, 3.5},
                    {30, 10},
                    {33, 9},
                    {34, 2},
                    {38, 8},
                    {44, 9},
                    {50, 5},
                    {50, 0}})};
}

// A block of 100 by 60 by 30 with a tapered pocket, held by a clamp. Face 1 is the floor, 2 to 5
// are the walls, 6 to 10 the top and the sides, and 11 to 15 the clamp.
std::vector<Surface> PocketBlock() {
  const Surface floor = Plate(25, 20, 75, 40, 10), mouth = Plate(20, 15, 80, 45, 30);
  const Surface base = Plate(0, 0, 100, 60, 0), top = Plate(0, 0, 100, 60, 30);
  const Surface clampBase = Plate(-15, 20, 0, 40, 0), clampTop = Plate(-15, 20, 0, 40, 12);

  std::vector<Surface> faces{floor};
  for (const Surface& wall : Walls(floor, mouth)) faces.push_back(Flipped(wall));
  faces.push_back(WithHole(top, 0.2, 0.25, 0.8, 0.75));
  for (const Surface& side : Walls(base, top)) faces.push_back(side);
  faces.push_back(clampTop);
  for (const Surface& side : Walls(clampBase, clampTop)) faces.push_back(side);
  return faces;
}

// The back of a computer mouse, 90 long and 56 wide.
std::vector<Surface> MouseShell() {
  const auto row = [](double y, double rise) {
    return std::vector<Point>{
        {0, 0.7 * y, 0}, {15, y, 1.3 * rise}, {60, y, rise}, {90, 0.6 * y, 0}};
  };
  return {Patch({row(-32, 0), row(-28, 36), row(28, 36), row(32, 0)})};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_models FOLDER\n");
    return 2;
  }
  for (const auto& [name, faces] :
       {std::pair{"pawn", Pawn()}, {"pocket", PocketBlock()}, {"mouse", MouseShell()}}) {
    const std::string path = std::string(argv[1]) + "/" + name + ".xbsrf";
    std::ofstream file(path, std::ios::binary);
    if (file << ModelFile().AddFaces(faces).Bytes() << std::flush) continue;
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return 1;
  }
}
