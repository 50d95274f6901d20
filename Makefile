.PHONY: run book test lint bench clean release
.SILENT:

BUILD_PACKAGES := g++ libc6-dev cmake ninja-build
TEST_PACKAGES := $(BUILD_PACKAGES) libgtest-dev libgmock-dev tmux
SOURCES = $(shell find src tools tests bench -name '*.cpp' -o -name '*.h')
BIND := build/release/bind build/release/reader build/books

# These count only on the command line (some systems set NAME themselves). They reach the shell through the
# environment, unexpanded, so no character in a file's name means anything on the way.
given = $(if $(filter command line,$(origin $1)),$(value $1))
override TEXT := $(call given,TEXT)
override PROGRAM := $(call given,PROGRAM)
override NAME := $(call given,NAME)
override OUT := $(call given,OUT)
export TEXT PROGRAM NAME OUT
MAKEOVERRIDES :=

run: release
	book=$$($(BIND) books/guide.txt '' '' '') && exec "$$book"

book: release
	$(BIND) "$$TEXT" "$$PROGRAM" "$$NAME" "$$OUT"

test: release
	tools/require $(TEST_PACKAGES)
	cmake --preset test >/dev/null
	cmake --build --preset test
	ctest --preset test

lint:
	tools/require $(TEST_PACKAGES) clang-format clang-tidy
	clang-format --dry-run --Werror $(SOURCES)
	cmake --preset test >/dev/null
	printf '%s\n' $(filter %.cpp,$(SOURCES)) | xargs -n 1 -P "$$(nproc)" clang-tidy --quiet -p build/test

bench: release
	tools/require less
	cmake --build --preset release --target bench >&2
	build/release/bench/bench build/release/reader

clean:
	rm -rf build

release:
	tools/require $(BUILD_PACKAGES)
	test -f build/release/build.ninja || { echo 'Building the reader...' >&2; cmake --preset release >/dev/null; }
	log=$$(cmake --build --preset release 2>&1) || { echo "$$log" >&2; false; }
