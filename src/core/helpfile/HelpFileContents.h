#pragma once
// A help file read back: what the compiler put in, in the neutral
// description, with the raw positions and tables beside it so that a
// checker can see how the parts point at one another.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "helpfile/HelpDocument.h"
#include "helpfile/HlpFileReader.h"

namespace taldrin::hlp {

struct TReadLink {
    uint32_t Position = 0;
    uint8_t Type = 0;
    uint32_t Prev = 0, Next = 0;
    uint32_t Size = 0;
    uint32_t Offset = 0; // topic offset where the record begins
    uint32_t Characters = 0;
};

struct TReadBlock {
    uint32_t LastLink = 0, FirstLink = 0, LastHeader = 0;
    uint32_t DataSize = 0; // bytes up to the end of the last record that starts in it
};

struct TReadTopic {
    uint32_t Position = 0; // of the topic header record
    uint32_t Offset = 0;   // topic offset of the topic
    uint32_t Number = 0;
    uint32_t BlockSize = 0;
    uint32_t BrowseBack = 0, BrowseNext = 0;
    uint32_t NonScroll = 0, Scroll = 0, NextTopic = 0;
};

struct THelpFileContents {
    uint16_t Version = 0, Flags = 0;
    uint32_t Date = 0;
    uint32_t ContentsOffset = 0xFFFFFFFF;
    uint32_t FileSize = 0;
    std::vector<std::string> FileNames;
    THelpDocument Document; // Topics hold titles, macros and paragraphs, hotspots hashes
    std::vector<TReadTopic> Topics;
    std::vector<TReadLink> Links;
    std::vector<TReadBlock> Blocks;
    std::vector<std::pair<int32_t, uint32_t>> Contexts;   // hash, topic offset, as stored
    std::vector<std::pair<uint32_t, std::string>> Titles; // topic offset, title
    std::vector<std::pair<std::string, std::vector<uint32_t>>> Keywords;
    std::vector<std::pair<int32_t, uint32_t>> ContextNumbers;
};

// Reads a whole help file; raises EReadError naming what is wrong.
THelpFileContents ReadHelpFileContents(std::string_view bytes);

// Parts, each on its internal file's bytes.
void ReadSystemFile(std::string_view bytes, THelpFileContents& out);
void ReadFontFile(std::string_view bytes, THelpDocument& out);
void ReadTopicFile(std::string_view bytes, THelpFileContents& out);
void ReadIndexFiles(const THlpFileSystem& files, THelpFileContents& out);

} // namespace taldrin::hlp
