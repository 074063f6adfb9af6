#!/usr/bin/perl
# Reads a .deb's copyright file as dpkg itself reads control files
# (Dpkg::Control), and wants Debian's machine-readable format in exactly
# three paragraphs: the header, the one Files paragraph, and the licence,
# whose text is LICENSE's from its permission notice on. An empty line in
# the licence text would end its paragraph early, which lintian does not
# see.
#
# usage: check_copyright.pl COPYRIGHT LICENSE
use strict;
use warnings;
use Dpkg::Control::HashCore;

my ($copyright, $license) = @ARGV;
open my $fh, '<', $copyright or die "FAIL: cannot read $copyright\n";
sub fail { print "FAIL: @_\n"; exit 1; }
my @paragraphs;
while (1) {
  my $paragraph = Dpkg::Control::HashCore->new();
  my $parsed = eval { $paragraph->parse($fh, $copyright) };
  fail("dpkg cannot parse it: $@") if $@;
  last unless $parsed;
  push @paragraphs, $paragraph;
}
close $fh;
fail(scalar(@paragraphs) . " paragraphs, wanted 3") unless @paragraphs == 3;
my ($header, $files, $text) = @paragraphs;
fail("no Format in the header")
  unless ($header->{'Format'} // '') =~ m{^https://www\.debian\.org/doc/packaging-manuals/copyright-format/1\.0/?$};
fail("no Upstream-Name") unless $header->{'Upstream-Name'};
fail("Files is not *") unless ($files->{'Files'} // '') eq '*';
fail("the Files paragraph's licence is not Expat") unless ($files->{'License'} // '') eq 'Expat';
fail("no Copyright") unless $files->{'Copyright'};

# The licence paragraph: "Expat" on its first line, then the text, whose
# "." lines stand for empty ones.
my ($name, @body) = split /\n/, $text->{'License'} // '';
fail("the licence paragraph is not Expat's") unless defined $name && $name eq 'Expat';
my $got = join "\n", map { $_ eq '.' ? '' : $_ } @body;
open my $lf, '<', $license or die "FAIL: cannot read $license\n";
my $want = do { local $/; <$lf> };
close $lf;
$want =~ s/^.*?(?=Permission is hereby granted)//s;
$want =~ s/\s+$//;
fail("the licence text differs from $license") unless $got eq $want;
print "the copyright file reads as three paragraphs, with the licence whole\n";
