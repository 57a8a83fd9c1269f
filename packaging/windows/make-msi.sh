#!/usr/bin/env bash
# Makes the Windows installer from an installed tree: its programs and DLLs stripped of symbols
# (the compiler's runtime and debug builds carry many), wixl-heat lists the tree's files as
# components, wixl builds the MSI of the product description and that list. wixl takes the files
# by paths relative to the folder it runs in, so it runs in the installer's own folder.
# Usage: make-msi.sh STRIP INSTALLED_TREE PRODUCT_WXS ICON OUTPUT_MSI
set -euo pipefail
strip=$1 tree=$(cd "$2" && pwd) product=$3 icon=$4 output=$5
find "$tree" -type f \( -name '*.exe' -o -name '*.dll' \) -exec "$strip" --strip-unneeded {} +
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ln -s "$tree" "$work/tree"
cp "$icon" "$work/tredlix.ico"
cp "$product" "$work/product.wxs"
(cd "$tree" && find "$PWD" -type f | LC_ALL=C sort) |
  wixl-heat -p "$tree/" --directory-ref INSTALLDIR --component-group ProgramFiles --var var.Tree --win64 \
    >"$work/files.wxs"
(cd "$work" && wixl --arch x64 -D Tree=tree -D Win64=yes -o installer.msi product.wxs files.wxs)
mv "$work/installer.msi" "$output"
