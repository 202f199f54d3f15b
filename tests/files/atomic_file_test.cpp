#include "engine/files/atomic_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string contenu(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class Remplacement : public testing::Test {
  protected:
    Remplacement() { fs::create_directories(dossier); }
    ~Remplacement() override { fs::remove_all(dossier); }
    fs::path dossier = fs::temp_directory_path() / ("tubrix-atomic-" + std::to_string(getpid()));
};

TEST_F(Remplacement, ReplacesTheFileWholeAndLeavesNothingBeside) {
    const fs::path f = dossier / "sub" / "tubrix.txt";
    engine::replaceFileAtomically(f, "12\r\n");
    EXPECT_EQ(contenu(f), "12\r\n");
    engine::replaceFileAtomically(f, "12\r\n30\r\n");
    EXPECT_EQ(contenu(f), "12\r\n30\r\n");
    int fichiers = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(f.parent_path())) ++fichiers;
    EXPECT_EQ(fichiers, 1) << "no temporary file left behind";
}

TEST_F(Remplacement, AFailureNamesTheFileAndLeavesTheOldOneAsItWas) {
    const fs::path bloque = dossier / "a-file";
    std::ofstream(bloque) << "not a folder";
    const fs::path f = bloque / "tubrix.txt";  // its folder cannot exist
    try {
        engine::replaceFileAtomically(f, "7\r\n");
        ADD_FAILURE() << "wrote below a file";
    } catch (const engine::FileError& e) {
        EXPECT_NE(std::string(e.what()).find("a-file"), std::string::npos) << e.what();
    }
    EXPECT_EQ(contenu(bloque), "not a folder");

    const fs::path dossierALaPlace = dossier / "tubrix.txt";
    fs::create_directories(dossierALaPlace / "inside");
    EXPECT_THROW(engine::replaceFileAtomically(dossierALaPlace, "7\r\n"), engine::FileError);
    EXPECT_TRUE(fs::is_directory(dossierALaPlace / "inside"));
}

}  // namespace
