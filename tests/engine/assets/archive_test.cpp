/*
 * Takes a small YAML library through the packer, writes it as an archive and reads it back. Open
 * gives the whole tree at once, Read gives members that Assets mounts and decodes on demand, and
 * Data::Decode takes the unzipped form. Values and source positions have to survive the trip, and
 * cut or damaged bytes have to end in AssetError.
 */
#include "engine/assets/archive.h"

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "packer/build.h"

namespace stone {
namespace {

const char* const kLibrary = "scenes:\n  Main: {children: {a: {position: [1, 2.5]}, b: ~}}\ntemplates: {c: text}";

TEST(ArchiveTest, KeepsTheEntriesAndWhereTheyWereWritten) {
    const Data library = archive::Open(archive::Write(packer::ParseYaml(kLibrary, "source.yaml")));
    const Data& position = library.At("scenes").At("Main").At("children").At("a").At("position");
    EXPECT_EQ(position.Items().at(1).Float(), 2.5f);
    EXPECT_EQ(*position.Where().file, "source.yaml");
    EXPECT_EQ(position.Where().line, 2);
    EXPECT_EQ(library.At("templates").At("c").Text(), "text");
}

TEST(ArchiveTest, TruncatedBytesAreRefusedAtEveryLength) {
    const Data library = packer::ParseYaml(kLibrary, "source.yaml");
    const Bytes zipped = archive::Write(library);
    const Bytes plain = library.Encode();
    // Starts at 1, so an empty archive is outside this check; the plain form below is tried from
    // 0.
    for (std::size_t size = 1; size < zipped.size(); ++size)
        EXPECT_THROW(archive::Open({zipped.data(), size}), AssetError) << size;
    for (std::size_t size = 0; size < plain.size(); ++size)
        EXPECT_THROW(Data::Decode({plain.data(), size}), AssetError) << size;
}

TEST(ArchiveTest, MountedMembersAreDecodedWhenFirstAskedFor) {
    std::vector<archive::Member> members = archive::Read(archive::Write(packer::ParseYaml(kLibrary, "source.yaml")));
    ASSERT_EQ(members.size(), 2U);
    // Spoils the templates member before mounting. Mount and Names still have to work, and the
    // error comes only when c itself is asked for, with its path in front.
    members[1].index = 99;
    Assets assets("");
    assets.Mount(std::move(members));

    EXPECT_EQ(assets.FindData("scenes", "Main")->At("children").At("a").Where().line, 2);
    EXPECT_EQ(assets.Names("templates"), std::vector<std::string>{"c"});
    try {
        assets.FindData("templates", "c");
        ADD_FAILURE() << "a damaged entry was decoded";
    } catch (const AssetError& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("templates/c: "));
    }
}

}  // namespace
}  // namespace stone
