#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace tubrix_test {

// A folder of its own for each test, standing for the player's documents folder.
class DossierTemporaire {
  public:
    DossierTemporaire() {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string nom = std::string("tubrix-") + test->test_suite_name() + "-" + test->name() +
                          "-" + std::to_string(::getpid());
        std::replace(nom.begin(), nom.end(), '/', '_');  // parameterised tests' names
        chemin_ = std::filesystem::temp_directory_path() / nom;
        std::filesystem::remove_all(chemin_);
        std::filesystem::create_directories(chemin_);
    }
    ~DossierTemporaire() { std::filesystem::remove_all(chemin_); }
    const std::filesystem::path& chemin() const { return chemin_; }

  private:
    std::filesystem::path chemin_;
};

}  // namespace tubrix_test
