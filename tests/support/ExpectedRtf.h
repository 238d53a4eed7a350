#pragma once
// Expected bytes shared by the tests of the help RTF and of the builder's
// export verb: the header of a project whose font list is Arial, Courier.
#include <string>

namespace taldrin::test {

inline const std::string kRtfHeaderArialCourier =
    R"({\rtf1\ansi\deff0\deftab720{\fonttbl{\f0\fnil Arial;}{\f1\fnil Courier;}})"
    "\r\n"
    R"({\colortbl\red0\green0\blue0;\red128\green0\blue0;\red0\green128\blue0;)"
    R"(\red128\green128\blue0;\red0\green0\blue128;\red128\green0\blue128;\red0\green128\blue128;)"
    R"(\red128\green128\blue128;\red192\green192\blue192;\red255\green0\blue0;\red0\green255\blue0;)"
    R"(\red255\green255\blue0;\red0\green0\blue255;\red255\green0\blue255;\red0\green255\blue255;)"
    R"(\red255\green255\blue255;})"
    "\r\n";

} // namespace taldrin::test
