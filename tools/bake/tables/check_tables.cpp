// Checks that the game registers every template that the tables name.

#include <exception>

#include "app/content.h"
#include "engine/store/assets.h"
#include "tables/checks.h"

int main(int argc, char** argv) {
    if (argc != 3) return bake::Report({"usage: check_tables <asset sources> <baked assets>"});
    try {
        engine::World world({.assetFolder = argv[2]});
        // Templates are registered by code, so this must run before the check asks the store for
        // them.
        RegisterContent();
        // Kinds other than templates pass unasked, since bake_tables looks those up in the baked
        // files.
        const auto exists = [](bake::AssetKind kind, const std::string& key) {
            return kind != bake::AssetKind::Template || engine::Store().HasTemplate(key);
        };
        return bake::Report(bake::CheckAssetKeys(bake::ReadTables(argv[1]), exists));
    } catch (const std::exception& error) {
        return bake::Report({error.what()});
    }
}
