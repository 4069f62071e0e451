#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build and test Tarvo: a C++ compiler, CMake
# and GoogleTest; with TARVO_BENCH=1 Google Benchmark, with TARVO_FUZZ=1 clang and its
# libFuzzer and sanitizer runtimes. Does nothing when they are already there.
set -euo pipefail
need=()
command -v g++ >/dev/null 2>&1 || need+=(g++)
command -v cmake >/dev/null 2>&1 || need+=(cmake)
command -v make >/dev/null 2>&1 || need+=(make)
[ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
if [ "${TARVO_BENCH:-0}" = 1 ] && [ ! -f /usr/include/benchmark/benchmark.h ]; then
  need+=(libbenchmark-dev)
fi
if [ "${TARVO_FUZZ:-0}" = 1 ]; then
  command -v clang++ >/dev/null 2>&1 || command -v clang++-14 >/dev/null 2>&1 || need+=(clang-14)
  ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1 ||
    need+=(libclang-rt-14-dev)
fi
# A locale with decimal commas, so the tests can show that the host's locale never changes
# a digit of the output.
if ! locale -a 2>/dev/null | grep -qi '^de_DE.utf8$'; then
  command -v locale-gen >/dev/null 2>&1 || need+=(locales)
fi
if [ ${#need[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${need[@]}"
fi
if ! locale -a 2>/dev/null | grep -qi '^de_DE.utf8$' && [ -f /etc/locale.gen ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen >/dev/null
fi
