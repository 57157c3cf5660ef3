#pragma once
// Where the tests keep the pictures they write for review: a folder of the tests' own in the
// build, apart from the main job's work folder.
#include <filesystem>

namespace seamline::test {

// The folder, made when missing.
std::filesystem::path TestPictures();

}  // namespace seamline::test
